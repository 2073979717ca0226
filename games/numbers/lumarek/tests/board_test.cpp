// Start-up, the guards of the deal and check controls by round phase, the
// choice of activity, the animations and the quit control.
#include <algorithm>

#include "games/numbers/lumarek/tests/lumarek_fixture.h"

namespace games::lumarek::testing {
namespace {

struct BoardTest : LumarekBoard {};

// Pins the state Form_Load() leaves. The slots are hidden because that step comes after ini(),
// which shows them.
TEST_F(BoardTest, StartScreen) {
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d[card(k)].caption, "0");
        EXPECT_EQ(d[card(k)].dragMode, 0);
        EXPECT_FALSE(d.visible(slot(k)));
    }
    for (const char* tile : {"Image11", "Image12", "Image13", "Image14", "Image15", "Image2", "Label25"})
        EXPECT_TRUE(d.visible(tile)) << tile;
    for (const char* hidden : {"Image4", "Label27", "Label1", "Niv_live"}) EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_EQ(d["Label4"].caption, "Dibabit ur splujadenn ha KROGIT !");
    EXPECT_EQ(d["Label25"].caption, "");
    EXPECT_EQ(d["niv_activité"].caption, "0");
    EXPECT_EQ(d["niv_yezh"].caption, "1");
    EXPECT_EQ(d["lab_souris"].caption, "0");
    for (const char* t : {"Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer8", "Timer9"})
        EXPECT_FALSE(d[t].enabled()) << t;
    EXPECT_TRUE(d["Timer7"].enabled());
    // A press on a card starts no drag.
    d.drag(card(1), {}, card(1));
    EXPECT_TRUE(d.log().sounds.empty());
}

// The cases run one after another on the same board, so from the second on each also checks that a
// new choice replaces a round already dealt.
TEST_F(BoardTest, ChoosingAnActivityDealsItsFirstSeries) {
    struct Case {
        const char* label;
        const char* activity;
        const char* title;
        const char* instruction;
        const char* firstCard;
    };
    const Case cases[] = {
        {"Label3", "1", "Heuliad niveroù kendalc’huz", "Urzhiit ag ar bihannañ d’ar brassañ niver !", "1"},
        {"Label5", "2", "Heuliad niveroù kendalc’huz", "Urzhiit ag ar brassañ d’ar bihannañ niver !", "1"},
        {"Label6", "3", "Heuliad niveroù digendalc’huz", "Urzhiit ag ar bihannañ d’ar brassañ niver !", "2"},
        {"Label19", "5", "Heuliad niveroù digendalc’huz", "Urzhiit ag ar brassañ d’ar bihannañ niver !", "1"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        const std::size_t before = d.soundMark();
        choose(tc.label);
        // Label19 stands for activity "5", not "4", although its caption counts it as the fourth.
        EXPECT_EQ(d["niv_activité"].caption, tc.activity);
        EXPECT_EQ(d["Label4"].caption, tc.title);
        EXPECT_EQ(d["Label25"].caption, tc.instruction);
        EXPECT_EQ(d[card(1)].caption, tc.firstCard);
        // Level 1 and row 1 give series number (1 - 1) × 20 + 1 = 1.
        EXPECT_EQ(d["dorn_newez"].caption, "1");
        // Sound "1" comes from choisir_activite() itself, before the deal, and "3" from the deal.
        EXPECT_EQ(d.soundsSince(before), (std::vector<std::string>{"1", "3"}));
        for (const char* name : {"Label3", "Label5", "Label6", "Label19"})
            EXPECT_EQ(d[name].foreColor, name == std::string(tc.label) ? 0xC0C000u : 0x404040u) << name;
        // ini() puts the phase back to "0", which lets choisir_activite() deal; the deal then
        // moves it to "2", cards being placed.
        EXPECT_EQ(d["lab_souris"].caption, "2");
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(d.visible(slot(n)));
    }
}

// The order matters: the test compares phases with >=, so a later phase includes the set-up of the
// ones from AllFilled on.
enum class Phase { NoActivity, Placing, AllFilled, CheckRunning, AfterCheck };

// The sounds are those heard from the click alone, and checkStarts tells whether that click
// started the check.
struct GuardCase {
    Phase phase;
    const char* control;
    std::vector<std::string> sounds;
    bool checkStarts;
};

// Five phases by three controls. During a check Label22 still plays "1", since kontroll() looks at
// lab_souris alone, which stays "1"; the engine then declines a second start. Label4 reaches the
// same engine call without a sound.
const GuardCase kGuardCases[] = {
    {Phase::NoActivity, "Label21", {}, false},      {Phase::NoActivity, "Label22", {}, false},
    {Phase::NoActivity, "Label4", {}, false},       {Phase::Placing, "Label21", {}, false},
    {Phase::Placing, "Label22", {}, false},         {Phase::Placing, "Label4", {}, false},
    {Phase::AllFilled, "Label21", {}, false},       {Phase::AllFilled, "Label22", {"1"}, true},
    {Phase::AllFilled, "Label4", {}, true},         {Phase::CheckRunning, "Label21", {}, false},
    {Phase::CheckRunning, "Label22", {"1"}, false}, {Phase::CheckRunning, "Label4", {}, false},
    {Phase::AfterCheck, "Label21", {"3"}, false},   {Phase::AfterCheck, "Label22", {}, false},
    {Phase::AfterCheck, "Label4", {"3"}, false},
};

struct GuardTest : LumarekBoard, ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, DealAndCheckControlsAnswerOnlyInTheirPhase) {
    const GuardCase& tc = GetParam();
    if (tc.phase != Phase::NoActivity) choose("Label3");
    if (tc.phase == Phase::Placing) d.drag(card(1), {}, slot(1));
    if (tc.phase >= Phase::AllFilled) placeInOrder(d);
    // 800 ms leaves the check under way. AfterCheck adds 13500 ms, so its click comes 14300 ms
    // after the start, when lab_souris is back at "0".
    if (tc.phase >= Phase::CheckRunning) {
        d.click("Label22");
        d.advance(800);
    }
    if (tc.phase == Phase::AfterCheck) d.advance(13500);
    const std::string phaseBefore = d["lab_souris"].caption;
    // A start shows as the latch falling from "1" to "0". Reading it before the click keeps a
    // latch already down from counting as a new start.
    const bool latchBefore = d["Lab_validation_blocage"].caption == "1";
    const std::size_t before = d.soundMark();
    d.click(tc.control);
    EXPECT_EQ(d.soundsSince(before), tc.sounds);
    EXPECT_EQ(latchBefore && d["Lab_validation_blocage"].caption == "0", tc.checkStarts);
    // Sound "3" serves as the sign of a deal, after which the phase must be "2"; without one the
    // click must leave the phase as it was.
    const bool dealt = std::find(tc.sounds.begin(), tc.sounds.end(), "3") != tc.sounds.end();
    EXPECT_EQ(d["lab_souris"].caption, dealt ? "2" : phaseBefore);
}

INSTANTIATE_TEST_SUITE_P(ByPhase, GuardTest, ::testing::ValuesIn(kGuardCases));

// krogit() and diver() turn the cards yellow around their deal, but banner() calls donne() alone,
// so the colour left by the check stays.
TEST_F(BoardTest, BannerDealAfterACheckLeavesTheCardsOrange) {
    choose("Label3");
    playRound(false);
    d.click("Label4");
    EXPECT_EQ(d[card(1)].foreColor, 0x80FFu);
    EXPECT_EQ(d["lab_souris"].caption, "2");
}

TEST_F(BoardTest, AnActivityClickDuringACheckStartsAfresh) {
    choose("Label3");
    placeInOrder(d);
    d.click("Label22");
    d.advance(5000);  // the verdict has begun
    // One value for each of the five generators, since donne() runs them all and each draws before
    // testing its activity. Label5 chooses activity 2, so the second value counts: 0.99 gives row
    // 20, the others row 1.
    d.random({0.01f, 0.99f, 0.01f, 0.01f, 0.01f});
    d.click("Label5");
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_EQ(d["Lab_timer4"].caption, "1");
    EXPECT_EQ(d["lab_timer2"].caption, "1");
    EXPECT_EQ(d["dorn_newez"].caption, "20");
    EXPECT_EQ(d["Niv_live"].caption, "1");
    // Longer than a whole check, so a step surviving from the old one would have time to write in
    // a slot or recolour a card.
    d.advance(20000);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d[slot(n)].caption, "") << n;
    EXPECT_EQ(d[card(1)].caption, "20");
    EXPECT_EQ(d[card(1)].foreColor, 0xFFFFu);
}

TEST_F(BoardTest, LinePictureAnimatesUntilClicked) {
    // The picture numbers loaded into the line picture, in order.
    auto linePictures = [this] {
        std::vector<std::string> out;
        // The paths end like "skeu1.bmp", so the fifth character from the end is the picture
        // number. This holds for single digits.
        for (const std::string& path : d.picturesSince(0, "Image2")) out.push_back(path.substr(path.size() - 5, 1));
        return out;
    };
    // Stopping at 299 ms and adding 1 pins the first tick at 300 ms. The next 900 ms bring three
    // more, and the phase wraps from 3 back to 1.
    d.advance(299);
    EXPECT_TRUE(linePictures().empty());
    d.advance(1);
    d.advance(900);
    EXPECT_EQ(linePictures(), (std::vector<std::string>{"1", "2", "3", "1"}));
    d.click("Image2");
    d.advance(3000);
    EXPECT_EQ(linePictures().size(), 4u);
    // The next activity click starts it again from where it stopped.
    choose("Label3");
    // The four ticks left niv_anime1 at "2". choose() restarts Timer7 through retour_de_maout()
    // without touching that label, so picture 2 comes next.
    d.advance(300);
    EXPECT_EQ(linePictures().back(), "2");
}

TEST_F(BoardTest, KontrollBlinksOnceTheSlotsAreFilled) {
    choose("Label3");
    placeInOrder(d);
    // Timer5 starts with the fifth card placed, so each 500 ms brings the next look, the large
    // cyan one first.
    const std::pair<std::uint32_t, double> looks[] = {{0xC0C000, 14}, {0x4040, 12}, {0xC0C000, 14}};
    for (const auto& [colour, size] : looks) {
        d.advance(500);
        EXPECT_EQ(d["Label22"].foreColor, colour);
        EXPECT_EQ(d["Label22"].fontSize, size);
    }
    d.click("Label22");
    d.advance(1000);
    EXPECT_EQ(d["Label22"].foreColor, 0xC0C000u);  // stopped in its last look
}

TEST_F(BoardTest, FifthFillBlinksCheckAndAnEmptiedSlotWithdrawsIt) {
    choose("Label3");
    placeInOrder(d);
    EXPECT_EQ(d["lab_souris"].caption, "1");
    EXPECT_TRUE(d["Timer5"].enabled());
    // Emptying slot 4 takes the phase back to "2". Timer5 keeps blinking because souris() switches
    // it on but not off; the click on Label22 is stopped by kontroll()'s test for "1", so Timer4
    // stays idle.
    d.drag(slot(4), {}, card(1));
    EXPECT_EQ(d["lab_souris"].caption, "2");
    EXPECT_TRUE(d["Timer5"].enabled());
    d.click("Label22");
    EXPECT_FALSE(d["Timer4"].enabled());
}

TEST_F(BoardTest, QuitEndsTheProgram) {
    d.click("Label2");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::lumarek::testing
