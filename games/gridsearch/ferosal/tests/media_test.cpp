// The sound table at the edges of its ranges, the picture table, the
// speaking pictures, and the requests the message table answers with nothing.
#include "ferosal_fixture.h"

namespace games::ferosal {
namespace {

using testing::FerosalTest;

// Calls `son`, `skeud` and `msg` directly, or clicks a speaking picture, and compares what the
// driver's logs gained. Each check takes a mark first and then looks at what came after it, so
// sounds and pictures from start-up or from earlier rows do not count. The message tests set the
// controls that `msg` reads instead of playing a round up to that state. In the tables `kSilent`
// marks a request that must log no sound.
constexpr const char* kSilent = "";

// The rows sit at the ends of runs where number and file move together, so a boundary shifted by
// one fails. For example 100 and 105 give distagadur8 and distagadur13, both 92 lower, while 106
// gives distagadur15 and leaves that run.
TEST_F(FerosalTest, SoundNumbersAtTheEdgesOfTheirRanges) {
    const struct {
        const char* number;
        const char* path;
    } cases[] = {
        {"0", kSilent},
        {"1", "Sonerezh\\sonerezh1\\musik4.wav"},
        {"2", "Sonerezh\\Sonerezh0\\son1.wav"},
        {"3", "Sonerezh\\distagadur\\distagadur7.wav"},
        {"9", "Sonerezh\\distagadur\\distagadur1.wav"},
        {"10", "Sonerezh\\sonerezh1\\musik15.wav"},
        {"12", "Sonerezh\\sonerezh1\\musik17.wav"},
        {"13", "Sonerezh\\sonerezh1\\son47.wav"},
        {"16", "Sonerezh\\sonerezh1\\musik7.wav"},
        {"17", "Sonerezh\\sonerezh1\\musik22.wav"},
        {"18", kSilent},
        {"29", kSilent},
        {"30", "Sonerezh\\sonerezh1\\son1.wav"},
        {"32", "Sonerezh\\sonerezh1\\frasenn33.wav"},
        {"34", "Sonerezh\\sonerezh1\\son10.wav"},
        {"37", "Sonerezh\\sonerezh1\\son13.wav"},
        {"38", "Sonerezh\\distagadur\\distagadur16.wav"},
        {"39", "Sonerezh\\distagadur\\son47.wav"},
        {"40", "Sonerezh\\sonerezh1\\son3.wav"},
        {"43", "Sonerezh\\sonerezh1\\frasenn12.wav"},
        {"45", "Sonerezh\\sonerezh1\\frasenn14.wav"},
        {"46", "Sonerezh\\sonerezh1\\son1.wav"},
        {"47", "Sonerezh\\sonerezh1\\son46.wav"},
        {"51", "Sonerezh\\sonerezh1\\son2.wav"},
        {"55", "Sonerezh\\sonerezh1\\son3.wav"},
        {"64", "Sonerezh\\sonerezh1\\frasenn33.wav"},
        {"66", "Sonerezh\\sonerezh1\\frasenn35.wav"},
        {"67", "Sonerezh\\sonerezh1\\son9.wav"},
        {"70", "Sonerezh\\sonerezh1\\frasenn24.wav"},
        {"74", "Sonerezh\\sonerezh1\\son2.wav"},
        {"75", "Sonerezh\\sonerezh1\\son5.wav"},
        {"76", "Sonerezh\\sonerezh1\\son15.wav"},
        {"99", "Sonerezh\\sonerezh1\\son38.wav"},
        {"100", "Sonerezh\\distagadur\\distagadur8.wav"},
        {"105", "Sonerezh\\distagadur\\distagadur13.wav"},
        {"106", "Sonerezh\\distagadur\\distagadur15.wav"},
        {"107", "Sonerezh\\distagadur\\distagadur17.wav"},
        {"108", "Sonerezh\\sonerezh1\\son39.wav"},
        {"112", "Sonerezh\\sonerezh1\\son43.wav"},
        {"113", "Sonerezh\\sonerezh1\\son48.wav"},
        {"122", "Sonerezh\\sonerezh1\\son57.wav"},
        {"123", kSilent},
        {"046", "Sonerezh\\sonerezh1\\son1.wav"},  // matched as a number
    };
    for (const auto& c : cases) {
        const auto mark = d.soundMark();
        game().son(c.number);
        const auto played = d.soundsSince(mark);
        if (*c.path == '\0') {
            EXPECT_TRUE(played.empty()) << c.number;
            continue;
        }
        // Stops the test when nothing was logged, because `back()` on an empty log is undefined; a
        // count of two would also show a sound requested twice.
        ASSERT_EQ(played.size(), 1u) << c.number;
        // `soundsSince` returns sound numbers, so the file path has to be read from the log entry
        // itself.
        EXPECT_EQ(d.log().sounds.back().path, c.path) << c.number;
    }
}

TEST_F(FerosalTest, PictureNumbersOutsideTheTableChangeNothing) {
    // One below the lowest number, one past 12, which is the last one used here, and a negative
    // one.
    for (const char* number : {"0", "13", "-1"}) {
        const auto mark = d.pictureMark();
        game().skeud(number);
        // The mark is the length of the picture log, so an unchanged size means nothing was
        // loaded.
        EXPECT_EQ(d.log().pictures.size(), mark) << number;
    }
    game().skeud("8");
    EXPECT_EQ(d.lastPicture("Image18"), "skeudenn\\Skeu1\\skeudenn13.bmp");
    EXPECT_TRUE(d.visible("Image18"));
    game().skeud("12");
    EXPECT_EQ(d.lastPicture("Image17"), "skeudenn\\Skeu1\\skeudenn17.jpg");
    EXPECT_FALSE(d.visible("Image17"));  // loading never shows a picture
}

// Clicks each control in all five scenarios. `Frame1`, `Label5` and `Label30` say the same thing
// throughout, the pictures change with the scenario, and `Label1` stays silent even when visible.
TEST_F(FerosalTest, SpeakingPicturesSayTheirScenariosWords) {
    const struct {
        const char* control;
        std::array<const char*, 5> sounds;  // scenarios 1 to 5; kSilent where none
    } cases[] = {
        {"Image1", {"45", "68", "48", kSilent, "49"}},      {"Image2", {"50", "69", "52", "53", "54"}},
        {"Image3", {kSilent, "55", "56", "57", "58"}},      {"Image4", {"59", "60", kSilent, "61", "62"}},
        {"Image18", {"113", "115", "117", "119", "121"}}, {"Image17", {"114", "116", "118", "120", "122"}},
        {"Frame1", {"104", "104", "104", "104", "104"}},  {"Label5", {"105", "105", "105", "105", "105"}},
        {"Label30", {"66", "66", "66", "66", "66"}},      {"Label1", {kSilent, kSilent, kSilent, kSilent, kSilent}},
    };
    for (int scenario = 1; scenario <= 5; ++scenario) {
        choose(scenario);
        // No item is found in this loop, so the found-item boxes would stay hidden; they are shown
        // by hand, and `Label49` is taken away from in front of the predator, before the clicks.
        for (const char* shown : {"Image1", "Image2", "Image3", "Image4", "Label1", "Image17"}) d[shown].visible = true;
        d["Label49"].visible = false;
        for (const auto& c : cases) {
            const auto mark = d.soundMark();
            d.click(c.control);
            const char* expected = c.sounds[scenario - 1];
            // Compares whole lists, so a silent control must add nothing and a speaking one
            // exactly one sound.
            EXPECT_EQ(d.soundsSince(mark), *expected ? std::vector<std::string>{expected} : std::vector<std::string>{})
                << c.control << " in scenario " << scenario;
        }
    }
}

// Each row breaks one condition of `msg`: no usable scenario, a number spelled differently, four
// finds for message 10, a language other than "1", or a number no table holds. Unlike `son`, which
// takes "046" as 46, `msg` does not accept "05" for 5.
TEST_F(FerosalTest, MessagesWithoutAnEntryWriteNothingAndStaySilent) {
    const struct {
        const char* number;
        const char* scenario;
        const char* language;
        const char* finds;
        const char* target;
    } cases[] = {
        {"5", "Label48", "1", "0", "Label32"},  // before any scenario
        {"5", "6", "1", "0", "Label32"},
        {"05", "1", "1", "0", "Label32"},
        {"5 ", "1", "1", "0", "Label32"},
        {"10", "1", "1", "4", "Label33"},
        {"10", "0", "1", "0", "Label33"},
        {"6", "1", "2", "0", "Label33"},
        {"11", "1", "4", "0", "Label5"},
        {"42", "1", "1", "0", "Label36"},
        {"19", "1", "1", "0", "Label33"},
        {"2", "1", "1", "0", "Label33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("message \"") + c.number + "\" scenario " + c.scenario + " language " + c.language);
        d["Label48"].caption = c.scenario;
        d["Label34"].caption = c.language;
        d["Text1"].text = c.finds;
        // A marker text tells a caption left alone from one that was cleared, since message 3
        // shows that an entry may write an empty caption.
        d[c.target].caption = "(before)";
        const auto mark = d.soundMark();
        game().msg(c.number);
        EXPECT_EQ(caption(c.target), "(before)");
        EXPECT_TRUE(d.soundsSince(mark).empty());
    }
}

TEST_F(FerosalTest, SentencesThatSpeakOrNotWhateverTheScenario) {
    // Outside 1 to 5, yet message 9 still writes, because plain entries never look at the
    // scenario.
    d["Label48"].caption = "7";
    game().msg("9");
    EXPECT_EQ(caption("Label33"), "Setu ar bederved.");
    // Gives message 3 something to clear.
    d["Label32"].caption = "x";
    d["Label36"].visible = false;
    auto mark = d.soundMark();
    game().msg("3");
    EXPECT_EQ(caption("Label32"), "");
    EXPECT_TRUE(d.visible("Label32"));
    // A message writes captions and leaves visibility alone; showing `Label36` is the work of
    // `lostScreen`.
    EXPECT_FALSE(d.visible("Label36"));
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"39"});
    // Scenario 2 is the one column of message 5 with a sound; the loop below confirms that the
    // other four write their question in silence.
    d["Label48"].caption = "2";
    mark = d.soundMark();
    game().msg("5");
    EXPECT_EQ(caption("Label32"), "E-menn ema ar peder bananenn ?");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"47"});
    for (const char* silent : {"1", "3", "4", "5"}) {
        d["Label48"].caption = silent;
        // Taken again in each pass, so a sound from one scenario cannot be blamed on the next.
        mark = d.soundMark();
        game().msg("5");
        EXPECT_TRUE(d.soundsSince(mark).empty()) << silent;
    }
}

}  // namespace
}  // namespace games::ferosal
