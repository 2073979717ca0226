// The menu bar's own entries: sound on and off by menu and by F3/F4, the
// pause and credits screens and the way back from them, and quitting.
#include <random>

#include "ambrelo_fixture.h"
#include "frame/testing/random_input.h"

namespace games::ambrelo {
namespace {

using testing::AmbreloTest;

// The keys set the flag and do not toggle it, which the second F4 in a row shows. After each step
// a miss on Label10, miss code 6, must request sound 6 or nothing. The six steps make six misses,
// well short of the twenty that end a round.
TEST_F(AmbreloTest, SoundFlagFollowsTheMenuAndTheFunctionKeys) {
    const struct {
        const char* menuEntry;
        const char* key;
        const char* flag;
    } steps[] = {{"S_gaou", nullptr, "0"}, {"S_gwir", nullptr, "1"}, {nullptr, "F4", "0"},
                 {nullptr, "F4", "0"},     {nullptr, "F3", "1"},     {"S_gwir", nullptr, "1"}};
    for (const auto& step : steps) {
        // Each row names either a menu entry or a key and leaves the other null, so the trace has
        // to take the one that is set.
        SCOPED_TRACE(step.menuEntry ? step.menuEntry : step.key);
        if (step.menuEntry)
            d.menu(step.menuEntry);
        else
            EXPECT_TRUE(d.form().shortcut(step.key));
        EXPECT_EQ(caption("Label37"), step.flag);
        const auto mark = d.soundMark();
        miss(1);
        // The flag is turned into a `std::string` because comparing two `const char*` would
        // compare addresses, not text.
        EXPECT_EQ(d.soundsSince(mark), std::string(step.flag) == "1" ? std::vector<std::string>{"6"} : std::vector<std::string>{});
    }
}

// Goes through a win, new rounds, a run of clicks on one cell and both screens with the sound off,
// and expects no request from any of them.
TEST_F(AmbreloTest, WithSoundOffRoundsAndScreensAreSilent) {
    d.form().shortcut("F4");
    const auto mark = d.soundMark();
    find(4);
    d.menu("N_Newez");
    miss(20);
    d.menu("F_Fiskal");
    d.menu("T_Trugarez");
    d.menu("N_Newez");
    EXPECT_TRUE(d.soundsSince(mark).empty());
    d.form().shortcut("F3");  // nothing plays again until the next request
    EXPECT_TRUE(d.soundsSince(mark).empty());
    // A find requests sound 100 again, and it is the first request since the mark, so nothing was
    // stored up during the silence.
    d.click("Label6");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"100"});
}

// The find and the misses come first so that a carrot, an animal and their labels are showing,
// which gives the checks for hidden controls something to catch.
TEST_F(AmbreloTest, PauseEndsTheRoundBehindAnAdvertisement) {
    find(1);
    miss(2);
    const auto mark = d.soundMark();
    d.menu("F_Fiskal");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"104"});
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_FALSE(d.visible("D_Dibab") || d.visible("K_Kuitaad"));
    EXPECT_TRUE(d.visible("F_Fichennaoueg") && d.visible("N_Newez") && d.visible("F_Fiskal") && d.visible("T_Trugarez"));
    EXPECT_EQ(caption("N_Newez"), "E&svoe");
    // Label1 to Label38 cover the cells, headings and counters; Label41 and Label42 belong to the
    // screens and are checked apart.
    for (int k = 1; k <= 38; ++k) EXPECT_FALSE(d.visible("Label" + std::to_string(k))) << k;
    for (int k = 1; k <= 15; ++k) EXPECT_FALSE(d.visible("Image" + std::to_string(k))) << k;
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(d.visible("Label42") && d.visible("Label41") && d.visible("Image16"));
    EXPECT_EQ(caption("Label42").rfind("Goulennit", 0), 0u);
    EXPECT_EQ(caption("Label41").rfind("Sikour ? Pellgomz : ", 0), 0u);
    const frame::Control& picture = d["Image16"];
    // The extra brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{picture.left, picture.top, picture.width, picture.height}), (std::array{240, 340, 5800, 4800}));
    const frame::Control& help = d["Label41"];
    EXPECT_EQ((std::array{help.left, help.top, help.width, help.height}), (std::array{240, 50, 10000, 1695}));
    // The text stands beside the picture: the picture ends at 240 + 5800 = 6040, and the label
    // starts 200 further right.
    EXPECT_EQ(d["Label42"].left, 6240);
    EXPECT_EQ(d["Label42"].width, 2650);

    EXPECT_FALSE(d.form().shortcut("F4"));  // sound and language wait for a new round
    EXPECT_EQ(caption("Label37"), "1");
    // The quit entry is hidden on this screen, and choosing it by name must do nothing.
    d.menu("K_Kuitaad");
    EXPECT_FALSE(d.ended());
}

// Both screens write into Label42. The credits move it from 6240 to 480 and widen it from 2650 to
// 8000, so the position is checked as well as the text.
TEST_F(AmbreloTest, CreditsReplaceThePauseScreen) {
    d.menu("F_Fiskal");
    const auto mark = d.soundMark();
    d.menu("T_Trugarez");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"104"});
    EXPECT_FALSE(d.visible("Image16") || d.visible("Label41") || d.visible("F_Fiskal") || d.visible("D_Dibab"));
    EXPECT_TRUE(d.visible("Label42"));
    EXPECT_EQ(caption("Label42").rfind("Trugarekaad a ran", 0), 0u);
    EXPECT_EQ(d["Label42"].left, 480);
    EXPECT_EQ(d["Label42"].width, 8000);
    EXPECT_EQ(caption("N_Newez"), "E&svoe");
}

// The second pass starts in the round that the first pass opened, so it also shows that such a
// round can be played and left again.
TEST_F(AmbreloTest, NewRoundLeavesEitherScreenForAFreshRound) {
    for (const char* screen : {"F_Fiskal", "T_Trugarez"}) {
        SCOPED_TRACE(screen);
        find(1);
        d.advance(2000);
        d.menu(screen);
        // Set just before the entry that draws, so that Label6 hides a carrot in the new round.
        d.random({0.15f});
        const auto mark = d.soundMark();
        d.menu("N_Newez");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"102"});
        EXPECT_EQ(caption("N_Newez"), "&Newez");
        EXPECT_TRUE(d.visible("D_Dibab") && d.visible("F_Fiskal") && d.visible("K_Kuitaad"));
        EXPECT_FALSE(d.visible("Label42") || d.visible("Label41") || d.visible("Image16"));
        for (const char* shown : {"Label30", "Image15", "Frame1", "Label5", "Label32", "Label33", "Label35", "Label36", "Label38", "Label6", "Label31"})
            EXPECT_TRUE(d.visible(shown)) << shown;
        EXPECT_EQ(d["Text1"].text, "0");
        EXPECT_EQ(caption("Label6"), "1");
        EXPECT_EQ(d["Image15"].left, 0);
        EXPECT_TRUE(d["Timer1"].enabled());
    }
}

TEST_F(AmbreloTest, KuitaadEndsTheProgram) {
    d.advance(1000);
    d.menu("K_Kuitaad");
    EXPECT_TRUE(d.ended());
}

// Random clicks, keys and time mixed with every menu entry and both function
// keys never break the round's counters.
TEST(AmbreloRandomInput, MenusAndClicksKeepTheCountersInRange) {
    // Collects every menu control by name, titles and hidden entries included, since visibility is
    // not tested. The quit entry is left out because it would end the run early.
    std::vector<std::string> entries;
    frame::testing::Driver probe{testing::ambreloOf(kAmbreloEdition)};
    for (const auto& control : probe.form().controls())
        if (control.kind() == frame::Kind::Menu && control.name() != "K_Kuitaad") entries.push_back(control.name());
    for (const Edition& edition : {kAmbreloEdition, kSirvanelEdition, kQuendorEdition, kVastreliEdition})
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // A failure names its seed and language code. The same seed repeats the run only with
            // the same standard library, as the distributions are not fixed by the C++ standard.
            SCOPED_TRACE("seed " + std::to_string(seed) + " language " + edition.language);
            frame::testing::Driver d{testing::ambreloOf(edition)};
            std::mt19937 rng(seed);
            // Up to 40 times 25 random events for each of the 16 pairs of edition and seed, with
            // one menu entry or key after each batch.
            for (int round = 0; round < 40; ++round) {
                for (int event = 0; event < 25 && !d.ended(); ++event) frame::testing::randomEvent(d.form(), rng);
                // The upper bound is inclusive and leaves two picks past the list: with 20
                // entries, 20 means F3 and 21 means F4.
                const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(entries.size()) + 1)(rng);
                if (pick < static_cast<int>(entries.size()))
                    d.menu(entries[pick]);
                else
                    d.form().shortcut(pick == static_cast<int>(entries.size()) ? "F3" : "F4");
                const double finds = frame::numberOf(d["Text1"].text), misses = frame::numberOf(d["Label38"].caption);
                // ASSERT leaves the test at the first bad counter, so later rounds do not bury it
                // under further failures.
                ASSERT_TRUE(finds >= 0 && finds <= 4) << d["Text1"].text;
                ASSERT_TRUE(misses >= 0 && misses <= 20) << d["Label38"].caption;
            }
        }
}

}  // namespace
}  // namespace games::ambrelo
