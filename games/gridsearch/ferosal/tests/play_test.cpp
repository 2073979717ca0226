// Finds, misses and the end of a round: the found-item boxes and their
// spoken sentences, the predator shown for ten seconds, the won and lost
// screens.
#include <map>

#include "ferosal_fixture.h"
#include "frame/colours.h"

namespace games::ferosal {
namespace {

using gridsearch::cellNames;
using frame::colour::kGreen;
using frame::colour::kGrey;
using testing::FerosalTest;
using testing::kFood;

// Plays rounds by clicking cells and checks captions, pictures, sounds and the timer after each
// step. The fixture scripts the draw, so the food lies under the cells of `kFood` in every round
// and `kEmptyCell` is a sure miss. `choose` starts a fresh round and must come before the finds
// and misses meant for it; without it a test plays the start-up round in scenario 1. Marks are
// taken just before the click under test, so the lists compared hold that click's effects alone.
TEST_F(FerosalTest, RoundWonInScenarioOne) {
    const char* sentences[] = {"Setu an heni gentañ.", "Setu an eil.", "Setu an deirved."};
    const char* words[] = {"Ur garotenn", "Diw garotenn", "Teir c'harotenn"};
    const char* spoken[] = {"71", "72", "73"};
    // The first three finds behave alike and share these checks; the fourth also ends the round
    // and is checked apart below.
    for (int n = 1; n <= 3; ++n) {
        const auto sounds = d.soundMark();
        const auto pictures = d.pictureMark();
        const std::string box = std::to_string(n);
        d.click(kFood[n - 1]);
        // One sound for two messages: the first find asks for 6, which speaks "71", and for 14,
        // which is silent.
        EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{spoken[n - 1]});
        EXPECT_EQ(d.picturesSince(pictures, "Image" + box), std::vector<std::string>{"skeudenn\\Skeu1\\skeudenn1.jpg"});
        EXPECT_TRUE(d.visible("Image" + box) && d.visible("Label" + box));
        EXPECT_EQ(caption("Label" + box), words[n - 1]);
        EXPECT_EQ(caption("Label33"), sentences[n - 1]);
        EXPECT_EQ(caption(kFood[n - 1]), "2");
        EXPECT_EQ(d[kFood[n - 1]].backColor, kGreen);
        EXPECT_TRUE(d.visible("Label49"));
    }
    const auto sounds = d.soundMark();
    const auto pictures = d.pictureMark();
    d.click(kFood[3]);
    EXPECT_EQ(d.soundsSince(sounds), (std::vector<std::string>{"38", "38"}));  // the won text's, then again from its start
    EXPECT_EQ(d.picturesSince(pictures, "Image10"), std::vector<std::string>{"skeudenn\\Skeu1\\skeudenn15.jpg"});
    EXPECT_TRUE(d.visible("Image10") && d.visible("Image4") && d.visible("Label4"));
    EXPECT_EQ(caption("Label4"), "Peder c'harotenn");
    EXPECT_EQ(caption("Label32"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label33"), "Waet eo ar maout genoc'h !");
    EXPECT_EQ(d["Label32"].foreColor, kGreen);
    EXPECT_EQ(d["Label32"].backColor, 0xFFu);
    EXPECT_EQ(d["Label32"].backStyle, 0);
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_FALSE(d["Timer1"].enabled());
    for (const auto& cell : cellNames()) {
        // Winning empties the captions of the cells, the earlier finds' "2" included; the last
        // cell gets its "2" only once the won screen is done.
        EXPECT_EQ(caption(cell), cell == kFood[3] ? "2" : "") << cell;
        EXPECT_EQ(d[cell].backColor, kGreen) << cell;
        // A won round leaves the cells enabled, in contrast to a lost one.
        EXPECT_TRUE(d[cell].enabled()) << cell;
    }
}

TEST_F(FerosalTest, TwentiethMissLosesWhateverTheFinds) {
    choose(2);
    // Three finds are one short of a win and make message 10 use its last row, which in scenario 2
    // speaks "83".
    find(3);
    miss(19);
    EXPECT_EQ(caption("Label38"), "19");
    EXPECT_FALSE(d.visible("Image13"));
    const auto sounds = d.soundMark();
    const auto pictures = d.pictureMark();
    miss(1);
    // In order: the miss's own sentence from message 10, then "39" from message 3, then "13" from
    // `lostScreen`.
    EXPECT_EQ(d.soundsSince(sounds), (std::vector<std::string>{"83", "39", "13"}));  // sound 13 is heard
    EXPECT_EQ(d.picturesSince(pictures, "Image13"), std::vector<std::string>{"skeudenn\\Skeu1\\skeudenn16.jpg"});
    EXPECT_EQ(caption("Label38"), "20");
    EXPECT_EQ(caption("Label35"), "ugent");
    EXPECT_EQ(caption("Label32"), "");
    EXPECT_EQ(caption("Label33"), "");
    EXPECT_TRUE(d.visible("Label32") && d.visible("Label33"));
    EXPECT_EQ(caption("Label36"), "Siwazh ! Kollet ho peus !");
    EXPECT_EQ(caption("Label50"), "Laoskit ho tro !");
    EXPECT_TRUE(d.visible("Image13") && d.visible("Label36") && d.visible("Label50"));
    EXPECT_FALSE(d.visible("Image18") || d.visible("Image17"));
    EXPECT_FALSE(d["Timer1"].enabled());
    for (const auto& cell : cellNames()) {
        EXPECT_EQ(d[cell].backColor, kGrey) << cell;
        EXPECT_FALSE(d[cell].enabled()) << cell;
    }
    // Losing keeps the cells' captions: `Label9`, the fourth food cell, was not reached and still
    // holds "1", while `Label6` was found and holds "2".
    EXPECT_EQ(caption("Label9"), "1");
    EXPECT_EQ(caption("Label6"), "2");
    const auto after = d.soundMark();
    // The cells are disabled by now, so another click neither speaks nor raises the count past 20.
    miss(1);
    EXPECT_TRUE(d.soundsSince(after).empty());
    EXPECT_EQ(caption("Label38"), "20");
}

// The sentence spoken at a find or a miss, by scenario and finds so far,
// where the runs of sound numbers break their pattern.
TEST_F(FerosalTest, SpokenSentencesFollowTheirIrregularRuns) {
    // Rows are picked around the breaks: in scenario 1 the not-here sounds run 74, 35, 75, 76, and
    // in scenario 5 the finds jump from 99 to 108. Scenario 4 also has its own wording, "kentañ",
    // "trived" and "pewarved".
    const struct {
        int scenario;
        int findsBefore;
        bool find;  // false: a miss
        const char* sentence;
        const char* sound;
    } cases[] = {
        {1, 0, false, "An heni gentañ n'eo ket amañ.", "74"},
        {1, 1, false, "An eil n'eo ket amañ.", "35"},
        {1, 2, false, "An deirved n'eo ket amañ.", "75"},
        {1, 3, false, "Ar bederved n'eo ket amañ.", "76"},
        {4, 0, true, "Setu an heni kentañ.", "91"},
        {4, 2, true, "Setu an trived.", "93"},
        {4, 3, false, "Ar pewarved n'eo ket amañ.", "97"},
        {5, 1, true, "Setu an eil.", "99"},
        {5, 2, true, "Setu an deirved.", "108"},
        {5, 0, false, "An heni gentañ n'eo ket amañ.", "109"},
        {3, 1, false, "An eil n'eo ket amañ.", "88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scenario) + (c.find ? " find after " : " miss after ") + std::to_string(c.findsBefore));
        // Starts each row from zero finds and zero misses, so the rows do not depend on their
        // order.
        choose(c.scenario);
        find(c.findsBefore);
        const auto mark = d.soundMark();
        // `find` has used the cells before this index, so `kFood[findsBefore]` is the next one
        // still hidden. No row goes beyond three finds, so none ends in the won screen.
        if (c.find)
            d.click(kFood[c.findsBefore]);
        else
            miss(1);
        EXPECT_EQ(caption("Label33"), c.sentence);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{c.sound});
    }
}

TEST_F(FerosalTest, FoundItemsNameTheScenariosFood) {
    const char* firstWords[] = {"Ur garotenn", "Ur vananenn", "Un orañjenn", "Un aval", "Ur gelionenn"};
    for (int scenario = 1; scenario <= 5; ++scenario) {
        choose(scenario);
        // Taken after `choose`, so pictures loaded by the scenario button are not counted.
        const auto pictures = d.pictureMark();
        find(2);
        EXPECT_EQ(caption("Label1"), firstWords[scenario - 1]);
        const std::string food = "skeudenn\\Skeu1\\skeudenn" + std::to_string(scenario) + ".jpg";
        // The second box loads its food once, at the second find; the first find touches `Image1`
        // alone.
        EXPECT_EQ(d.picturesSince(pictures, "Image2"), std::vector<std::string>{food});
    }
    // The loop ends in scenario 5, so the second box still names that food.
    EXPECT_EQ(caption("Label2"), "Diw gelionenn");
}

TEST_F(FerosalTest, PredatorShowsUntilTheTimersTick) {
    d.advance(10000);  // the design's timer ticks once after start, then stops
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_TRUE(d.visible("Label49"));
    const auto pictures = d.pictureMark();
    miss(1);
    EXPECT_EQ(d.picturesSince(pictures, "Image17"), std::vector<std::string>{"skeudenn\\Skeu1\\skeudenn9.jpg"});
    EXPECT_TRUE(d.visible("Image17"));
    EXPECT_FALSE(d.visible("Label49"));
    // One millisecond short of the ten seconds, and then the last one: together the two steps pin
    // the exact length.
    d.advance(9999);
    EXPECT_FALSE(d.visible("Label49"));
    d.advance(1);
    EXPECT_TRUE(d.visible("Label49"));
    EXPECT_FALSE(d.visible("Image17"));
    EXPECT_FALSE(d["Timer1"].enabled());
}

TEST_F(FerosalTest, MissWhileTheTimerRunsDoesNotRestartIt) {
    d.advance(6000);
    miss(1);  // the timer enabled at start still runs: it ends at 10 s
    // 6000 + 3999 = 9999 ms since the start, so the predator is still there; one more millisecond
    // ends it, only four seconds after the miss.
    d.advance(3999);
    EXPECT_TRUE(d.visible("Image17"));
    d.advance(1);
    EXPECT_FALSE(d.visible("Image17"));
    EXPECT_TRUE(d.visible("Label49"));
}

TEST_F(FerosalTest, FindHidesThePredatorAtOnce) {
    miss(1);
    d.click(kFood[0]);
    EXPECT_FALSE(d.visible("Image17"));
    EXPECT_TRUE(d.visible("Label49"));
    // The find hid the predator but left the timer running. Its later tick must change nothing
    // visible and still stop the timer.
    d.advance(10000);
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_TRUE(d.visible("Label49"));
}

// A found cell holds "2", which matches neither branch of `cellClick`, so just its first line
// takes effect: no sound, no find, no miss.
TEST_F(FerosalTest, ClickOnAFoundCellOnlyUncoversTheBox) {
    d.click(kFood[0]);
    const auto mark = d.soundMark();
    d.click(kFood[0]);
    EXPECT_FALSE(d.visible("Label49"));
    EXPECT_FALSE(d.visible("Image17"));
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(d["Text1"].text, "1");
    EXPECT_EQ(caption("Label38"), "0");
}

TEST_F(FerosalTest, MissesAreCountedInFerosalsOwnWords) {
    // 12, 13 and 16 are the words `niv` replaces; 1 and 17 show that the rest of the table still
    // comes through.
    const std::map<int, const char*> words{{1, "unan"}, {12, "daouzeg"}, {13, "trizeg"}, {16, "c'hwezeg"}, {17, "seiteg"}};
    // Stops at 17, short of the twentieth miss that would end the round.
    for (int misses = 1; misses <= 17; ++misses) {
        miss(1);
        if (words.count(misses)) {
            EXPECT_EQ(caption("Label35"), words.at(misses)) << misses;
        }
    }
}

}  // namespace
}  // namespace games::ferosal
