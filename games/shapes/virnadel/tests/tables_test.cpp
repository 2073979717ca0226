// The numbered sounds, frames and messages: where numbers without an entry
// fall, and the messages that do more than set one text.
#include "games/shapes/virnadel/tests/virnadel_fixture.h"

namespace games::virnadel::testing {
namespace {

// Rows with a null path, such as "07" and "50", must leave the sound log as long as it was; the
// others must add exactly one entry, with the path given.
TEST_F(VirnadelTest, SoundsAreFoundByNumberInTheirFolders) {
    start(bucket(1), kDisk);
    const struct { const char* number; const char* path; } sounds[] = {
        {"1", "Sonerezh\\sonerezh12\\son1.wav"},    {"6", "Sonerezh\\sonerezh12\\son6.wav"},
        {"51", "Sonerezh\\sonerezh12\\son51.wav"},  {"99", "Sonerezh\\sonerezh12\\son99.wav"},
        {"200", "Sonerezh\\sonerezh0\\son200.wav"}, {"07", nullptr},
        {"50", nullptr},                            {"100", nullptr},
        {"199", nullptr},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.number);
        // Counted afresh for each row, because the start and the earlier rows have already logged
        // sounds.
        const auto before = d.log().sounds.size();
        game().son(s.number);
        if (!s.path) {
            EXPECT_EQ(d.log().sounds.size(), before);
            continue;
        }
        // A fatal check: without a new entry, back() would be a sound left by the start or an
        // earlier row, and the path comparison would mislead.
        ASSERT_EQ(d.log().sounds.size(), before + 1);
        EXPECT_EQ(d.log().sounds.back().path, s.path);
    }
}

TEST_F(VirnadelTest, FramesWithoutAnEntryLoadNothing) {
    start(bucket(1), kDisk);
    const auto mark = d.pictureMark();
    for (int number : {10, 19, 20, 45}) game().skeu(number);
    EXPECT_EQ(d.pictureMark(), mark);
    game().skeu(42);
    // Both images are watched, so the single expected load also shows that frame 42 leaves Image6
    // alone.
    EXPECT_EQ(loadsSince(mark, {"Image3", "Image6"}), std::vector<std::string>{"Image3 sable1.bmp"});
}

TEST_F(VirnadelTest, MessageFourWritesBothVictoryTextsThenSpeaks) {
    start(bucket(1), kDisk);
    const auto mark = d.soundMark();
    game().msg(4);
    EXPECT_EQ(caption("Label1"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label2"), "Waet eo ar maout genoc'h !");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"4"});
}

TEST_F(VirnadelTest, MessagesWithoutATextChangeNothing) {
    start(bucket(1), kDisk);
    // Joins the caption and tooltip of every control on the form, so a text written to an
    // unexpected control is noticed too.
    const auto snapshot = [this] {
        std::vector<std::string> texts;
        for (const auto& control : d.form().controls()) texts.push_back(control.caption + "|" + control.toolTipText);
        return texts;
    };
    const auto mark = d.soundMark();
    const struct { const char* language; std::vector<const char*> numbers; } cases[] = {
        {"1", {"5", "100", "04"}},
        // Breton is the only language with texts.
        {"2", {"4", "70"}},
    };
    for (const auto& t : cases) {
        d["niv_yezh"].caption = t.language;
        // Taken after the language is set, since that changes a caption which is itself in the
        // snapshot.
        const auto before = snapshot();
        for (const char* number : t.numbers) game().msg(number);
        EXPECT_EQ(snapshot(), before) << t.language;
    }
    // The mark was taken before the loop, so this covers all five calls in both languages.
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
}

}  // namespace
}  // namespace games::virnadel::testing
