// Start-up, the new game and the next try by a key, the arrow and "Newez".
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using StartUp = KestroveTest;
using NextTry = KestroveTest;

TEST_F(StartUp, ShowsTheQuizScreenAndNothingElse) {
    const auto& w = d.form().window();
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.width, 9600);
    EXPECT_EQ(w.height, 7200);
    EXPECT_EQ(w.caption, "Kestrove");

    // Checked in both directions: a control named here must be shown, and one that is missing from
    // the set must be hidden. A new control that is visible at start has to be added, or the loop
    // below fails.
    const std::set<std::string> shown{"Image3",  "Image13", "Image14", "Image15", "Image18", "Image21", "Image22",
                                      "Label17", "Frame2",  "Label25", "Frame3",  "Label23", "Label24", "Label34",
                                      "Image23", "Label33", "Image24", "Label10", "Label16", "Label18", "Label19",
                                      "Label20", "Label21"};
    for (const auto& control : d.form().controls()) {
        // Timers are not part of the visible screen, so they are passed over.
        if (control.kind() == frame::Kind::Timer) continue;
        SCOPED_TRACE(control.name());
        EXPECT_EQ(d.form().shown(control), shown.count(control.name()) == 1);
    }
    EXPECT_EQ(caption("Frame2"), "Ho kont");
    EXPECT_EQ(caption("Frame3"), "Amzer");
    EXPECT_EQ(caption("Label24"), "eilenn");
    EXPECT_EQ(caption("Label25"), "zero");
    // Label9, Label200 and Label61 are not in the set above, so these captions belong to hidden
    // labels. Label200 already has its country name while Label61 starts empty.
    EXPECT_EQ(caption("Label9"), "Taolioù-añsi");
    EXPECT_EQ(caption("Label200"), "Zeland-Nevez");
    EXPECT_EQ(caption("Label61"), "");
}

TEST_F(StartUp, HoldsItsStartValuesAndRunsNoTimer) {
    // The game keeps its state as text in captions, so the start values are compared as strings.
    const std::pair<const char*, const char*> values[] = {{"Label1", "1"},  {"Label2", "1"},   {"Label4", "0"},
                                                          {"Label5", "0"},  {"Label6", "10"},  {"Label13", "20"},
                                                          {"Label26", "0"}, {"Label32", "1"},  {"Label23", "20"}};
    for (const auto& [name, value] : values) EXPECT_EQ(caption(name), value) << name;
    const auto mark = d.soundMark();
    // A running countdown would need 20 steps of 900 ms, or 18 seconds, to get from 20 to zero. A
    // full minute without change or sound shows that nothing has been started.
    d.advance(60000);
    EXPECT_EQ(caption("Label23"), "20");
    EXPECT_TRUE(d.soundsSince(mark).empty());
}

TEST_F(StartUp, QuitLabelEndsTheProgramAtAnyMoment) {
    // The try is begun and left running for two ticks, at 900 and 1800 ms, so that the quit is
    // tested in the middle of a countdown.
    startTry(Continent::Asia);
    d.advance(2000);
    d.click("Label33");
    EXPECT_TRUE(d.ended());
}

// The first draw and the next-try draw have their own bands; a value on a
// bound belongs to the band above it.
TEST(Draws, EachDrawPicksItsBannerByItsOwnBands) {
    // The two draws part at the upper values: 0.7 gives "Oseania" at load but "Amerika ar
    // c'hreisteiz" on a key, and 0.85 gives "Europa" at load but "Oseania" on a key.
    const struct {
        float r;
        const char* first;
        const char* next;
    } cases[] = {{0.0f, "Afrika", "Afrika"},
                 {0.25f, "Azia", "Azia"},
                 {0.5f, "Amerika an hanternoz", "Amerika an hanternoz"},
                 {0.6f, "Amerika ar c'hreisteiz", "Amerika ar c'hreisteiz"},
                 {0.7f, "Oseania", "Amerika ar c'hreisteiz"},
                 {0.85f, "Europa", "Oseania"},
                 {0.99f, "Europa", "Europa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        // The form is created unloaded because the first banner is drawn during the load, so the
        // random values have to be in place before it.
        frame::testing::Driver d = frame::testing::Driver::of<Kestrove>(/*load=*/false);
        // Given twice, so that the draw at load and the draw on the key both see the same value
        // and differ only by their bands.
        d.random({c.r, c.r});
        d.load();
        EXPECT_EQ(d.caption("Label17"), c.first);
        d.key(' ');
        EXPECT_EQ(d.caption("Label17"), c.next);
    }
}

TEST_F(NextTry, KeyStartsATimedTryWithoutTouchingTheCount) {
    rightAnswers(2);
    const auto mark = d.soundMark();
    startTry(Continent::Oceania);
    EXPECT_EQ(caption("Label17"), "Oseania");
    EXPECT_EQ(caption("Label23"), "20");
    EXPECT_EQ(caption("Label26"), "2");
    // A single "5": an ordinary next try lacks the "14" that comes with a new game.
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"});
    EXPECT_TRUE(visible("Image3"));
    EXPECT_FALSE(visible("Image4"));
    // A key hides three of the icons; the right answer had hidden all six.
    for (const char* icon : {"Image13", "Image14", "Image15", "Image18", "Image21", "Image22"}) EXPECT_FALSE(visible(icon)) << icon;
    // One countdown step, taking 20 to 19, which proves the try is timed.
    d.advance(900);
    EXPECT_EQ(caption("Label23"), "19");
}

TEST_F(NextTry, KeyAfterAWrongAnswerOrATimeOutOnlyPlaysItsSound) {
    startTry(Continent::Europe);
    answerWrong(Continent::Europe);
    const auto mark = d.soundMark();
    // 0.1 falls in the "Afrika" band, so a banner still reading "Europa" shows that the key made
    // no new draw.
    d.random({0.1f});
    d.key('a');
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"});
    EXPECT_EQ(caption("Label17"), "Europa");
    EXPECT_TRUE(visible("Image12"));
    EXPECT_EQ(caption("Label28"), "N'eo ket ar c'hevandir-mañ");
}

TEST_F(NextTry, ArrowComesASecondAfterARightAnswerJumpsAndStartsTheNextTry) {
    startTry(Continent::Asia);
    answerRight(Continent::Asia);
    EXPECT_FALSE(visible("Image11"));
    // This value decides where the arrow lands, so it has to be supplied before the clock reaches
    // the second at which the arrow appears.
    d.random({0.75f});
    d.advance(1000);
    ASSERT_TRUE(visible("Image11"));
    EXPECT_EQ(d["Image11"].left, 8000);
    EXPECT_EQ(d["Image11"].top, 4000);
    EXPECT_EQ(d["Image11"].width, 1200);

    // Planted just above the range that the arrow empties, to catch a loop that runs one label too
    // far.
    d["Label184"].caption = "kept";
    const auto mark = d.soundMark();
    // Replaces the value used for the arrow's place, so that the click draws "Europa".
    d.random({0.95f});
    d.click("Image11");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"});
    EXPECT_EQ(caption("Label17"), "Europa");
    EXPECT_EQ(caption("Label23"), "20");
    EXPECT_EQ(caption("Frame3"), "Amzer");
    EXPECT_FALSE(visible("Image5"));
    EXPECT_FALSE(visible("Label74"));
    EXPECT_EQ(caption("Label74"), "");   // the arrow empties 61 to 183
    EXPECT_EQ(caption("Label184"), "kept");  // and keeps the others
    // Here the arrow differs from the key, which leaves the six icons hidden after a right answer.
    for (const char* icon : {"Image13", "Image14", "Image15", "Image18", "Image21", "Image22"}) EXPECT_TRUE(visible(icon)) << icon;
    // Five times the delay after which the arrow came, so its timer must not be running during the
    // new try.
    d.advance(5000);
    EXPECT_FALSE(visible("Image11"));
}

TEST_F(NextTry, NewezStartsANewGameWithARunningCountdown) {
    rightAnswers(3);
    d.click("Label114");  // yellow, to see it whitened
    const auto mark = d.soundMark();
    d.random({0.1f});
    // Unlike the load, which leaves the clock still, this click starts the countdown at once, as
    // the step to 19 below shows.
    d.click("Image23");
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"5", "14"}));
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_EQ(caption("Label25"), "zero");
    EXPECT_EQ(d["Label114"].foreColor, 0xFFFFFFu);
    EXPECT_EQ(caption("Label17"), "Afrika");
    d.advance(900);
    EXPECT_EQ(caption("Label23"), "19");
}

}  // namespace
}  // namespace games::kestrove
