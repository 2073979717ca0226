// The start screen, the game start, the answers and the question cycle.
#include <functional>

#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

using GameFlow = TrevanokTest;

// The fixture builds its driver before the body runs, so these checks read what Form_Load and
// depart left behind, with no click made.
TEST_F(GameFlow, TheStartScreenShowsTheTitleTheStartPictureAndTheEmptyCheeseRow) {
    for (const char* shown : {"Image25", "Image19", "Label12", "Image18", "Image2", "Label29", "Image17"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char* slot : kSlots) EXPECT_TRUE(d.visible(slot)) << slot;
    // depart hides all of these but Label27, which Form_Load hides just before calling it. Label21
    // and Label25 stand for the whole row of five bars, being its first and last.
    for (const char* hidden : {"Image22", "Image23", "Image24", "Image1", "Image14", "Image21", "Image20", "Label21",
                               "Label25", "Label26", "Frame2", "Image16", "Label2", "Label16", "Label27"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"29"});
    // Message 70 writes its text here first; the caption is empty only because depart clears it
    // after that call.
    EXPECT_EQ(caption("Label17"), "");
    EXPECT_EQ(caption("Label26"), "Taoloù-añsi");
    EXPECT_EQ(d.lastPicture("Image18"), "skeudenn\\skeu6\\skeudenn1.jpg");
    // The answer pictures wait loaded in their hidden controls; the mouse is still empty.
    EXPECT_EQ(d.lastPicture("Image1"), "skeudenn\\skeu6\\skeudenn3.jpg");
    EXPECT_EQ(d.lastPicture("Image14"), "skeudenn\\skeu6\\skeudenn4.jpg");
    // depart merely makes the mouse control visible; drawStep loads its picture along with a
    // question.
    EXPECT_TRUE(d["Image2"].picture.empty());
    for (const char* timer : {"Timer3", "Timer4", "Timer5", "Timer6"}) EXPECT_FALSE(timerOn(timer)) << timer;
    EXPECT_EQ(caption("niv_yezh"), "1");
    // Neither flag has been written yet. drawStep refuses only when Label9 is exactly "0", so the
    // design caption is enough to let the first question of the first game through.
    EXPECT_EQ(caption("Label7"), "Label7");
    EXPECT_EQ(caption("Label9"), "Label9");
}

TEST_F(GameFlow, TheStartPictureStartsAGameOnItsFirstQuestion) {
    // An even first draw speaks the object's own name, so picture, caption and sound must all
    // belong to object 17. The scripted values are 1.5 × 0.05 = 0.075 and 16.5 × 0.05 = 0.825.
    start({2, 17});
    EXPECT_FALSE(d.visible("Image18"));
    EXPECT_FALSE(d.visible("Label12"));
    for (const char* shown :
         {"Image24", "Image1", "Image2", "Image14", "Frame2", "Label21", "Label25", "Label26", "Image15"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    EXPECT_EQ(caption("Label19"), "0");
    // ini writes this capitalised word itself; niv would give "zero" in lower case.
    EXPECT_EQ(caption("Label20"), "Zero");
    EXPECT_EQ(caption("niv_kont"), "0");
    // click clears the slots with pictures 34 to 38, and a cleared slot reads as an empty path.
    for (const char* slot : kSlots) EXPECT_EQ(d.lastPicture(slot), "") << slot;
    EXPECT_EQ(d.lastPicture("Image2"), "skeudenn\\skeu6\\skeudenn2.jpg");
    EXPECT_EQ(d.lastPicture("Image15"), "skeudenn\\skeu6\\s17.jpg");
    EXPECT_EQ(caption("Label17"), "un heskenn");
    EXPECT_EQ(d.lastSound(), "17");
    // Label7 at "1" with Label9 at "0" marks an open question. Label18 at "0" makes Timer4 blink
    // Label2 rather than Label16.
    EXPECT_EQ(caption("Label7"), "1");
    EXPECT_EQ(caption("Label9"), "0");
    EXPECT_EQ(caption("Label18"), "0");
    // No blink on the first question of the first game.
    EXPECT_FALSE(timerOn("Timer3"));
    EXPECT_FALSE(timerOn("Timer4"));
}

// The try is counted before the answer is judged, then the question closes.
TEST_F(GameFlow, AnAnswerIsCountedJudgedAndClosesTheQuestion) {
    struct Case {
        const char* name;
        Question q;
        const char* click;
        bool right;
        // Whether Timer4 is enabled after the click. It follows the button and not the verdict:
        // off after yes, on after no.
        bool blinkRunsOn;
    };
    const Case cases[] = {
        {"yes to a match", kMatch, "Image1", true, false},
        {"no to a match", kMatch, "Image14", false, true},
        {"no to a mismatch", kMismatch, "Image14", true, true},
        {"yes to a mismatch", kMismatch, "Image1", false, false},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        // A new driver for each case hides the fixture's own d, so the checks below must go
        // through d.caption; the fixture's caption() would read the other window.
        Driver d = Driver::of<Trevanok>();
        d.random({drawOf(kase.q.first), drawOf(kase.q.object)});
        d.click("Image18");
        // Taken after the start, because starting a game clears Image4 too and that load must not
        // be counted as the answer's.
        const auto pictures = d.pictureMark();
        d.click(kase.click);
        EXPECT_EQ(d.caption("Label19"), "1");
        EXPECT_EQ(d.caption("Label20"), "unan");
        EXPECT_EQ(d.lastSound(), kase.right ? "25" : "24");
        EXPECT_EQ(d.visible("Image2"), kase.right);
        EXPECT_EQ(d.visible("Image16"), !kase.right);
        EXPECT_EQ(d.caption("niv_kont"), kase.right ? "1" : "0");
        // A wrong answer with no cheese empties no slot.
        EXPECT_EQ(d.lastPicture("Image4"), kase.right ? kCheese : "");
        EXPECT_EQ(d.picturesSince(pictures, "Image4").size(), kase.right ? 1u : 0u);
        // The two flags have swapped. Label9 at "1" is what lets drawStep draw again.
        EXPECT_EQ(d.caption("Label7"), "0");
        EXPECT_EQ(d.caption("Label9"), "1");
        EXPECT_EQ(d.caption("Label18"), "1");
        // A "0" here is no object number, so the loudspeaker has nothing to repeat.
        EXPECT_EQ(d.caption("Label28"), "0");
        EXPECT_EQ(d.caption("chrono"), "0");
        EXPECT_FALSE(d.visible("Label2"));
        EXPECT_TRUE(d["Timer3"].enabled());
        EXPECT_EQ(d["Timer4"].enabled(), kase.blinkRunsOn);
    }
}

// The totals stay below five cheeses and twenty tries, so no end screen interrupts. The tries add
// up to 3 + 1 + 2 + 1 + 1 = 8.
TEST_F(GameFlow, CheesesComeAndGoFromTheEndOfTheRow) {
    start();
    tries(3, true);
    EXPECT_EQ(caption("niv_kont"), "3");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(d.lastPicture(kSlots[slot]), kCheese);
    tries(1, false);
    EXPECT_EQ(caption("niv_kont"), "2");
    EXPECT_EQ(d.lastPicture("Image6"), "");
    EXPECT_EQ(d.lastPicture("Image5"), kCheese);
    tries(2, false);
    // One more wrong answer on an empty row: the count must stay at 0, or the next right answer
    // would not bring it to 1 and fill the first slot.
    tries(1, false);
    EXPECT_EQ(caption("niv_kont"), "0");
    EXPECT_EQ(d.lastPicture("Image4"), "");
    tries(1, true);
    EXPECT_EQ(caption("niv_kont"), "1");
    EXPECT_EQ(d.lastPicture("Image4"), kCheese);
    EXPECT_EQ(caption("Label19"), "8");
    EXPECT_EQ(caption("Label20"), "eizh");
}

TEST_F(GameFlow, AnAnswerWithNoQuestionOpenOnlyPlaysItsSound) {
    start();
    answerRight();
    for (const char* click : {"Image1", "Image14"}) {
        const auto pictures = d.pictureMark();
        d.click(click);
        EXPECT_EQ(d.lastSound(), "26");
        EXPECT_EQ(caption("Label19"), "1");
        EXPECT_EQ(caption("niv_kont"), "1");
        EXPECT_EQ(d.pictureMark(), pictures);
    }
}

TEST_F(GameFlow, TheNextQuestionControlsDrawAfterAnAnswer) {
    const std::pair<const char*, std::function<void(Driver&)>> cases[] = {
        {"Image15", [](Driver& d) { d.click("Image15"); }},
        {"Label16",
         [](Driver& d) {
             // Timer3 needs four ticks, 3600 ms, before it enables Timer4. The phase is then "0",
             // so the tick at 4500 ms hides the bar and the one at 5400 ms shows it.
             d.advance(5400);  // the bar is first shown 5400 ms after a yes
             // A failed ASSERT leaves only this lambda; the checks in the loop still run.
             ASSERT_TRUE(d.visible("Label16"));
             d.click("Label16");
         }},
    };
    for (const auto& [name, clickNext] : cases) {
        SCOPED_TRACE(name);
        Driver d = Driver::of<Trevanok>();
        // All four draws are queued ahead. The start uses 2 and 3; the next question uses 1 and 9,
        // where the odd draw speaks the name of object 10 over the picture of object 9.
        d.random({drawOf(2), drawOf(3), drawOf(1), drawOf(9)});
        d.click("Image18");
        d.click("Image1");
        const auto pictures = d.pictureMark();
        clickNext(d);
        EXPECT_EQ(d.picturesSince(pictures, "Image2"), std::vector<std::string>{"skeudenn\\skeu6\\skeudenn2.jpg"});
        EXPECT_EQ(d.lastPicture("Image15"), "skeudenn\\skeu6\\s9.jpg");
        EXPECT_EQ(d.lastSound(), "10");
        // Label6 at "0" means that no is the right answer; the fixture's answerRight and
        // answerWrong choose their button by it.
        EXPECT_EQ(d.caption("Label6"), "0");
        EXPECT_EQ(d.caption("Label7"), "1");
        EXPECT_EQ(d.caption("Label9"), "0");
        EXPECT_EQ(d.caption("Label18"), "0");
        EXPECT_EQ(d.caption("chrono"), "0");
        EXPECT_FALSE(d.visible("Label16"));
        EXPECT_TRUE(d["Timer3"].enabled());
    }
}

TEST_F(GameFlow, TheObjectPictureWhileAQuestionIsOpenOnlyRestartsTheDelayAndTheBlink) {
    start();
    const auto pictures = d.pictureMark();
    const auto sounds = d.soundMark();
    // Label9 is "0" here, so drawStep returns false before loading or drawing anything, and no
    // further draws need scripting.
    d.click("Image15");
    EXPECT_EQ(d.pictureMark(), pictures);
    EXPECT_EQ(d.soundMark(), sounds);
    EXPECT_EQ(caption("chrono"), "0");
    EXPECT_EQ(caption("Label18"), "0");
    EXPECT_EQ(caption("Label7"), "1");
    EXPECT_TRUE(timerOn("Timer3"));
    // nextQuestion enables this timer itself only when the object picture was clicked and nothing
    // was drawn.
    EXPECT_TRUE(timerOn("Timer4"));
}

TEST_F(GameFlow, TheLoudspeakerRepeatsTheNameSpokenForTheOpenQuestion) {
    struct Case {
        const char* name;
        Question q;
        bool answered;
        const char* replayed;  // empty: silent
    };
    // The last object has no successor, so an odd draw on object 20 wraps round to the name of
    // object 1.
    const Case cases[] = {
        {"object 17 named", {2, 17}, false, "17"},
        {"object 16 with 17's name", {19, 16}, false, "17"},
        {"object 20 with object 1's name", {1, 20}, false, "1"},
        {"after the answer", {2, 17}, true, ""},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        // A second start on the same game would draw nothing while a question is open, since ini
        // leaves Label9 alone; hence a new game for each case.
        Game t;
        t.start(kase.q);
        if (kase.answered) t.answerRight();
        const auto mark = t.d.soundMark();
        t.d.click("Image24");
        EXPECT_EQ(t.d.soundsSince(mark), soundsOf(kase.replayed));
    }
}

TEST_F(GameFlow, KuitaadPlaysItsSoundAndEndsOnEveryScreen) {
    struct Screen {
        const char* name;
        bool started;
        int right, wrong;  // answers given
    };
    // Five right answers win with the fifth cheese; twenty wrong ones lose on the twentieth try.
    const Screen screens[] = {
        {"start", false, 0, 0}, {"question", true, 0, 0}, {"answered", true, 0, 1},
        {"won", true, 5, 0},    {"lost", true, 0, 20},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Game t;
        if (screen.started) t.start();
        // A count of 0 clicks nothing, which keeps the first case on the start screen.
        t.tries(screen.right, true);
        t.tries(screen.wrong, false);
        t.d.click("Label29");
        EXPECT_TRUE(t.d.ended());
        EXPECT_EQ(t.d.lastSound(), "74");
    }
}

}  // namespace
}  // namespace games::trevanok::testing
