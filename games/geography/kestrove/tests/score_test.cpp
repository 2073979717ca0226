// The count in words, the victory at ten and the defeat at the fifth penalty.
#include "frame/colours.h"
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using ScoreWords = KestroveTest;
using Victory = KestroveTest;
using Defeat = KestroveTest;

using namespace frame::colour;
// A colour that no row expects as a written one, so finding it after the call shows that niv left
// the colour alone.
constexpr std::uint32_t kBefore = 0x123456;

// By language code and count: the word written (nullptr: the label keeps
// "before") and the colour left.
TEST_F(ScoreWords, WritesTheWordOfTheCountInItsLanguage) {
    // Counts are matched as text: "1" writes "unan", but "+1" and "05" leave the label as it was.
    // An empty word and nullptr differ: code "2" with "12" empties the label, while code "5" with
    // "3" does not touch it. The negative rows use four different codes and still get the same
    // Breton phrases, in red.
    const struct {
        const char* code;
        const char* count;
        const char* word;
        std::uint32_t colour;
    } cases[] = {
        {"1", "0", "zero", kBlue},       {"1", "1", "unan", kBlue},          {"1", "3", "tri", kBefore},
        {"1", "11", "unneg", kBefore},   {"1", "12", "daou-zeg", kBefore},  {"1", "20", "ugent", kBefore},
        {"2", "0", "zero", kBefore},     {"2", "8", "eigth", kBefore},      {"2", "12", "", kBefore},
        {"3", "2", "zwei", kBefore},     {"3", "3", "drei", kBefore},       {"3", "4", "", kBefore},
        {"3", "0", "", kBefore},         {"4", "0", "zéro", kBefore},       {"4", "17", "dix-sept", kBefore},
        {"5", "3", nullptr, kBefore},    {"", "3", nullptr, kBefore},
        {"1", "-1", "ur wezh ! ", kRed}, {"4", "-2", "diw wezh !", kRed},   {"5", "-3", "teir wezh !", kRed},
        {"2", "-4", "peder wezh !", kRed},
        {"1", "21", nullptr, kBefore},   {"1", "-6", nullptr, kBefore},     {"1", "05", nullptr, kBefore},
        {"1", "+1", nullptr, kBefore},   {"1", "", nullptr, kBefore},
    };
    // The rows share one form, so the caption and colour are set again each time. Otherwise a word
    // left by the row before could hide a wrong write or fail a nullptr row.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\" count \"" + c.count + '"');
        d["Label1"].caption = c.code;
        d["Label25"].caption = "before";
        d["Label25"].foreColor = kBefore;
        game().niv(c.count);
        // A nullptr row is compared with the text set above, which checks that nothing was
        // written.
        EXPECT_EQ(caption("Label25"), c.word ? c.word : "before");
        EXPECT_EQ(d["Label25"].foreColor, c.colour);
        // Counts down to -4 leave this flag at "0"; the next test shows "-5" raising it to "1".
        EXPECT_EQ(caption("Label5"), "0");
    }
}

TEST_F(ScoreWords, MinusFiveDeclaresTheDefeatAndLeavesTheWord) {
    // The word is planted by hand because niv is called directly here, with no earlier penalty to
    // have written it.
    d["Label25"].caption = "peder wezh !";
    game().niv("-5");
    EXPECT_EQ(caption("Label25"), "peder wezh !");
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_TRUE(visible("Image20"));
}

TEST_F(Victory, TenthNetRightAnswerWins) {
    // Nine answers come from the helper and the tenth is given step by step, so that the sounds of
    // that one answer can be told apart.
    rightAnswers(9);
    EXPECT_EQ(caption("Label25"), "naw");
    startTry(Continent::Africa);
    // Taken after the try has started, so the sound of its key does not count; what follows
    // belongs to the answer.
    const auto mark = d.soundMark();
    answerRight(Continent::Africa);
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"3", "15"}));
    EXPECT_EQ(caption("Label25"), "deg");
    EXPECT_EQ(caption("Label32"), "2");
    EXPECT_TRUE(visible("Image1"));
    EXPECT_EQ(d.lastPicture("Image1"), "skeudenn\\skeu3\\skeu8.jpg");
    EXPECT_EQ(caption("Label28"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label22"), "Waet eo ar maout genoc'h !");
    for (const char* gone : {"Label17", "Image3", "Image4", "Image16", "Label27", "Frame2", "Frame3", "Label114"})
        EXPECT_FALSE(visible(gone)) << gone;
    // No arrow on the victory screen; the celebration every six seconds.
    d.advance(5999);
    // At 5999 ms the log still holds just the two sounds of the answer. One millisecond later the
    // first "6" makes three, and a further 6000 ms makes four.
    EXPECT_FALSE(visible("Image11"));
    EXPECT_EQ(d.soundsSince(mark).size(), 2u);
    d.advance(1);
    EXPECT_EQ(d.lastSound(), "6");
    d.advance(6000);
    EXPECT_EQ(d.soundsSince(mark).size(), 4u);

    d.click("Image1");
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_TRUE(visible("Image3"));
    EXPECT_FALSE(visible("Image1"));
    // Marked after the click, to leave out whatever the click itself plays. The 20000 ms that
    // follow would hold three celebrations at six-second steps and many countdown ticks, so
    // silence shows that both timers are stopped.
    const auto after = d.soundMark();
    d.advance(20000);
    EXPECT_TRUE(d.soundsSince(after).empty());
}

// A key on the victory screen goes on to a timed try with the count at zero,
// and the victory picture no longer lies over the world map.
TEST_F(Victory, KeyGoesOnToATimedTryWithoutTheVictoryPicture) {
    rightAnswers(10);
    // An assertion that stops the test, since the checks below mean nothing unless the victory was
    // reached first.
    ASSERT_EQ(caption("Label32"), "2");
    const auto mark = d.soundMark();
    startTry(Continent::Europe);
    // "5" is the sound of the key. The "14" is also heard when "Newez" starts a new game, but not
    // on an ordinary key between tries.
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"5", "14"}));
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_EQ(caption("Label25"), "zero");
    EXPECT_FALSE(visible("Image1"));
    EXPECT_FALSE(visible("Label28"));
    EXPECT_FALSE(visible("Label22"));
    EXPECT_TRUE(visible("Image3"));
    EXPECT_EQ(caption("Label17"), "Europa");
    d.advance(6000);
    EXPECT_EQ(d.lastSound(), "1");  // ticks, no celebration
    // The countdown steps every 900 ms: 6000 ms hold six whole steps, and 20 - 6 = 14.
    EXPECT_EQ(caption("Label23"), "14");
}

TEST_F(Defeat, FifthPenaltyLosesAndTheRetryStartsANewGame) {
    wrongAnswers(4);
    EXPECT_EQ(caption("Label25"), "peder wezh !");
    EXPECT_EQ(caption("Label5"), "0");
    // Goes on from the fourth wrong answer with the picture, because a key on that screen changes
    // nothing. The count stays at -4 here, which is why the next penalty gives -5.
    d.click("Image12");
    const auto mark = d.soundMark();
    answerWrong(Continent::Europe);
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"4", "7"}));
    EXPECT_EQ(caption("Label26"), "-5");
    // Still the phrase for four: niv has no word for "-5" and raises Label5 instead.
    EXPECT_EQ(caption("Label25"), "peder wezh !");
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(caption("Label28"), "Siwazh ! Kollet ho peus !");
    EXPECT_EQ(caption("Label22"), "Laoskit ho tro !");
    EXPECT_EQ(d.lastPicture("Image20"), "skeudenn\\skeu3\\skeu7.wmf");
    for (const char* shown : {"Image20", "Image12", "Label28", "Label22", "Image3", "Label17"}) EXPECT_TRUE(visible(shown)) << shown;
    // A key changes nothing on the defeat screen.
    d.key('a');
    EXPECT_EQ(caption("Label26"), "-5");

    // The same picture that kept the count at -4 now resets it, since the defeat has been
    // declared.
    d.click("Image12");
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_EQ(caption("Label5"), "0");
    for (const char* gone : {"Image20", "Image12", "Label28", "Label22"}) EXPECT_FALSE(visible(gone)) << gone;
}

TEST_F(Defeat, DefeatPictureStartsANewGame) {
    wrongAnswers(5);
    d.click("Image20");
    EXPECT_EQ(caption("Label26"), "0");
    // Label32 is back at its start value; a victory would have set it to "2".
    EXPECT_EQ(caption("Label32"), "1");
    EXPECT_FALSE(visible("Image20"));
    // The word stays until the next judged answer.
    EXPECT_EQ(caption("Label25"), "peder wezh !");
}

}  // namespace
}  // namespace games::kestrove
