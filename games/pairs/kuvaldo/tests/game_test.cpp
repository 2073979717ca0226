// The game as a whole: the start screen, the variant choice, the pair count
// up to the victory, what follows a victory, and the quit label.
#include <functional>

#include "kuvaldo_fixture.h"

namespace games::kuvaldo {
namespace {

using testing::kBlinkMs;
using testing::KuvaldoTest;
using Strings = std::vector<std::string>;

// Box n gets this picture with the nth pair. The boxes are shown from the start, so the count is
// read from their pictures.
constexpr const char* kFish = "skeudenn\\skeu4\\skeudenn3.wmf";
constexpr const char* kPrompt = "Klaskit ar memez kartennoù.";

using StartScreen = KuvaldoTest;

TEST_F(StartScreen, ShowsCountsBoxesButtonsAndVariantsButNoBoard) {
    EXPECT_EQ(d.soundNumbers(), Strings{"6"});
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Label36"));
    EXPECT_EQ(caption("Label36"), kPrompt);
    EXPECT_EQ(caption("Label35"), "zero");
    EXPECT_EQ(caption("Label38"), "0");
    for (const char* box : kFishBoxes) {
        EXPECT_TRUE(d.visible(box));
        EXPECT_TRUE(d[box].picture.empty()) << box;
    }
    EXPECT_EQ(d.lastPicture("Image4"), "skeudenn\\skeu4\\skeudenn3.bmp");
    EXPECT_EQ(d.lastPicture("Image17"), "skeudenn\\skeu4\\skeudenn4.bmp");
    // faceDown holds here though Frame1 is hidden, because it reads the visible state of the
    // card's own two images; a card check says nothing about whether the board is on screen.
    for (int code = kFirstCard; code <= kLastCard; ++code) {
        EXPECT_EQ(d.lastPicture(backImage(code)), "skeudenn\\skeu4\\Skeu2.jpg");
        EXPECT_TRUE(faceDown(code));
    }
    for (const char* shown : {"Image3", "Image4", "Image17", "Image18", "Label29", "Label30", "Label31"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    EXPECT_TRUE(d["Image3"].picture.empty());
    EXPECT_FALSE(d.visible("Label39"));
    EXPECT_FALSE(d.visible("Label40"));
    EXPECT_EQ(caption("Label5"), "Label5");  // no variant yet
    EXPECT_TRUE(d["Timer1"].enabled());
    EXPECT_FALSE(d["Timer2"].enabled());
}

TEST_F(StartScreen, TheVariantLabelsShowFor1200MsThenBlinkEvery600) {
    const struct {
        long long at;
        bool shown;
    } moments[] = {{599, true}, {1199, true}, {1200, false}, {1799, false}, {1800, true}, {2400, false}, {3000, true}};
    for (const auto& m : moments) {
        // The moments are readings of the window's clock, so each step advances by the difference:
        // from 599 to 1199 it is 600. The pair 1199 and 1200 stands either side of the tick that
        // first hides the labels.
        d.advance(m.at - d.form().now());
        EXPECT_EQ(d.visible("Label30"), m.shown) << m.at;
        EXPECT_EQ(d.visible("Label31"), m.shown) << m.at;
    }
}

TEST_F(StartScreen, TheEmptyVictoryPictureDealsBehindTheHiddenBoard) {
    // The draw has to be queued before the click, since the click deals. drawFor(4) is 0.05 * 3 +
    // 0.025 = 0.175, the middle of the fourth interval of width 0.05, and Label4 then names layout
    // 4.
    d.random({testing::drawFor(4)});
    d.click("Image3");
    EXPECT_EQ(d.soundNumbers().back(), "3");
    EXPECT_EQ(caption("Label4"), "4");
    // Dealing through the picture sets variant 1 as Label30 would, but leaves Frame1 hidden and
    // Timer1 running, so a variant can still be chosen, and that choice deals again.
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(caption("Label23"), "1");
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(d["Timer1"].enabled());
    choose(2, 7);
    EXPECT_EQ(caption("Label4"), "7");
    for (int code = kFirstCard; code <= kLastCard; ++code) EXPECT_TRUE(faceDown(code));
}

using VariantChoice = KuvaldoTest;

TEST_F(VariantChoice, ShowsTheBoardWithThePromptAndPlaysTheVariantsSound) {
    const struct {
        int variant;
        const char* sound;
    } cases[] = {{1, "4"}, {2, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        choose(c.variant, 9);
        EXPECT_EQ(d.lastSound(), c.sound);
        EXPECT_EQ(caption("Label5"), std::to_string(c.variant));
        EXPECT_EQ(caption("Label23"), "1");
        EXPECT_EQ(caption("Label4"), "9");
        EXPECT_TRUE(d.visible("Frame1"));
        EXPECT_TRUE(d.visible("Label36"));
        EXPECT_EQ(caption("Label36"), kPrompt);
        EXPECT_FALSE(d.visible("Image3"));
        EXPECT_FALSE(d["Timer1"].enabled());
        for (int code = kFirstCard; code <= kLastCard; ++code) EXPECT_TRUE(faceDown(code));
        // The variant labels stay still and shown.
        d.advance(3 * kBlinkMs);
        EXPECT_TRUE(d.visible("Label30"));
        EXPECT_TRUE(d.visible("Label31"));
    }
}

TEST_F(VariantChoice, InTheMiddleOfAGameStartsAFreshOne) {
    choose(1);
    // In layout 1 cards 7 and 14 both carry M, and 8 and 17 both carry C, so these are two right
    // answers. In variant 1 the four cards vanish, which gives the new game something to bring
    // back.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{7, 14}, {8, 17}}) {
        clickCard(a);
        clickCard(b);
        identical();
    }
    // Leaves a turn half done, with "1" in Label6 and the letter X in Label2; both must read "0"
    // after the new choice.
    clickCard(9);
    ASSERT_EQ(caption("Label33"), "2");
    choose(2, 3);
    EXPECT_EQ(caption("Label33"), "0");
    EXPECT_EQ(caption("Label35"), "zero");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_EQ(caption("Label36"), kPrompt);
    EXPECT_EQ(caption("Label6"), "0");
    EXPECT_EQ(caption("Label2"), "0");
    for (const char* box : kFishBoxes) EXPECT_TRUE(d[box].picture.empty()) << box;
    for (int code = kFirstCard; code <= kLastCard; ++code) {
        EXPECT_TRUE(faceDown(code)) << code;  // the vanished pairs are back
        EXPECT_EQ(d[faceImage(code)].width, 1332);
    }
    EXPECT_EQ(caption("Label4"), "3");
}

using Victory = KuvaldoTest;

TEST_F(Victory, EightPairsFillTheBoxesOneByOneAndWinInEachVariant) {
    const Strings words{"unan", "daou", "tri", "pewar", "pemp", "c'hwec'h", "seizh", "eizh"};
    const Strings lines{"Ur pesk zo.",    "Daou besk zo.",     "Tri fesk zo.",   "Pewar fesk zo.",
                        "Pemp pesk zo.", "C'hwec'h pesk zo.", "Seizh pesk zo.", "Eizh pesk zo."};
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        choose(variant, 12);
        // The pairs are read from the letter labels, which depend on the layout dealt, so this has
        // to follow choose.
        const auto found = pairs();
        ASSERT_EQ(found.size(), 8u);
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            // Taken afresh for each pair, so the box check sees just the pictures this pair
            // loaded: after the third pair, kFish in the third box and nothing in the other seven.
            const std::size_t pictures = d.pictureMark();
            clickCard(found[n - 1].first);
            clickCard(found[n - 1].second);
            identical();
            EXPECT_EQ(caption("Label33"), std::to_string(n));
            EXPECT_EQ(caption("Label38"), std::to_string(n));
            EXPECT_EQ(caption("Label35"), words[n - 1]);
            EXPECT_EQ(caption("Label36"), lines[n - 1]);
            for (int box = 1; box <= 8; ++box)
                EXPECT_EQ(d.picturesSince(pictures, kFishBoxes[box - 1]), box == n ? Strings{kFish} : Strings{}) << box;
            // A right answer plays "2" first and then this sound, "8" for pairs one to seven and
            // "7" for the eighth, which also closes the board.
            EXPECT_EQ(d.lastSound(), n < 8 ? "8" : "7");
            EXPECT_EQ(d.visible("Frame1"), n < 8);
        }
        EXPECT_EQ(d.lastPicture("Image3"), "skeudenn\\skeu4\\skeudenn3.jpg");
        const frame::Control& picture = d["Image3"];
        EXPECT_EQ((std::vector<int>{picture.left, picture.top, picture.width, picture.height}),
                  (std::vector<int>{3000, 700, 2800, 4500}));
        EXPECT_EQ(caption("Label39"), "Braw ! Gounezet ho peus!");
        EXPECT_EQ(caption("Label40"), "Waet eo ar maout genoc'h !");
        EXPECT_EQ((std::vector<int>{d["Label39"].left, d["Label39"].top, d["Label39"].width, d["Label39"].height}),
                  (std::vector<int>{1500, 100, 5000, 700}));
        EXPECT_EQ((std::vector<int>{d["Label40"].left, d["Label40"].top, d["Label40"].width, d["Label40"].height}),
                  (std::vector<int>{200, 1000, 3000, 1500}));
        for (const char* shown : {"Image3", "Label39", "Label40", "Label36"}) EXPECT_TRUE(d.visible(shown)) << shown;
        EXPECT_TRUE(d["Timer1"].enabled());
        // Variant 1 makes the two cards of a found pair vanish, variant 2 leaves their faces up,
        // so all sixteen end in the same state.
        for (int code = kFirstCard; code <= kLastCard; ++code)
            EXPECT_TRUE(variant == 1 ? vanished(code) : faceUp(code)) << code;
    }
}

TEST_F(Victory, TheVariantLabelsBlinkAgainAndStartTheNextGame) {
    choose(1);
    findAllPairs();
    d.advance(kBlinkMs);
    const bool first = d.visible("Label31");
    d.advance(kBlinkMs);
    EXPECT_NE(d.visible("Label31"), first);
    EXPECT_EQ(d.visible("Label30"), d.visible("Label31"));
    // A hidden label takes no click, so if the last tick hid the labels, one more interval brings
    // them back before Label31 is clicked.
    if (!d.visible("Label31")) d.advance(kBlinkMs);
    choose(2, 6);
    EXPECT_EQ(caption("Label5"), "2");
    EXPECT_EQ(caption("Label33"), "0");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_TRUE(d.visible("Frame1"));
    for (const char* gone : {"Image3", "Label39", "Label40"}) EXPECT_FALSE(d.visible(gone)) << gone;
    for (const char* box : kFishBoxes) EXPECT_TRUE(d[box].picture.empty()) << box;
    for (int code = kFirstCard; code <= kLastCard; ++code) EXPECT_TRUE(faceDown(code)) << code;
    EXPECT_EQ(d["Image3"].left, 3000);  // hidden where the victory put it
}

TEST_F(Victory, TheVictoryPictureDealsOutOfSightAndKeepsTheScreen) {
    choose(2);
    findAllPairs();
    d.random({testing::drawFor(18)});
    // Unlike a choice, this click leaves the count, the boxes and the victory texts alone. It does
    // change the variant, from 2 to 1, and deals layout 18: drawFor(18) is 0.05 * 17 + 0.025 =
    // 0.875.
    d.click("Image3");
    EXPECT_EQ(d.lastSound(), "3");
    EXPECT_EQ(caption("Label4"), "18");
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(caption("Label33"), "8");
    EXPECT_EQ(caption("Label38"), "8");
    EXPECT_EQ(caption("Label36"), "Eizh pesk zo.");
    for (const char* box : kFishBoxes) EXPECT_FALSE(d[box].picture.empty()) << box;
    for (const char* shown : {"Image3", "Label39", "Label40"}) EXPECT_TRUE(d.visible(shown)) << shown;
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(d["Timer1"].enabled());
    // The variant 2 game ended with every face up, so it is the new deal that turned the cards
    // back.
    for (int code = kFirstCard; code <= kLastCard; ++code) EXPECT_TRUE(faceDown(code)) << code;
}

using Quit = KuvaldoTest;

TEST_F(Quit, KuitaadClicksAndEndsOnEveryScreen) {
    // Each case holds the moves that lead to its screen. Cards 7 and 8 differ in layout 1, so the
    // second one starts the blink without making a pair, and two ticks later the answer buttons
    // are hidden.
    const struct {
        const char* moment;
        std::function<void(testing::Pupil&)> reach;
    } cases[] = {
        {"start screen", [](testing::Pupil&) {}},
        {"in a blink",
         [](testing::Pupil& t) {
             t.choose(1);
             t.clickCard(7);
             t.clickCard(8);
             t.d.advance(2 * kBlinkMs);
         }},
        {"victory",
         [](testing::Pupil& t) {
             t.choose(2);
             t.findAllPairs();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        // Quitting ends the program, so each case gets a window of its own and the fixture's
        // window stays unused.
        testing::Pupil t;
        c.reach(t);
        t.d.click("Label29");
        EXPECT_EQ(t.d.lastSound(), "3");
        EXPECT_TRUE(t.d.ended());
    }
}

}  // namespace
}  // namespace games::kuvaldo
