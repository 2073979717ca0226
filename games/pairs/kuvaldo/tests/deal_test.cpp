// The deal: which layout a draw gives, and what every layout lays down.
#include <cmath>
#include <map>
#include <set>

#include "kuvaldo_fixture.h"

namespace games::kuvaldo {
namespace {

using testing::drawFor;
using testing::KuvaldoTest;

// Joins the letters in code order, the form of an entry in the layout table, so boards compare as
// plain strings.
std::string board(KuvaldoTest& t) {
    std::string letters;
    for (int code = kFirstCard; code <= kLastCard; ++code) letters += t.letterOf(code);
    return letters;
}

// Deals anew on the fixture passed in, replacing the board and deal number the caller had.
std::string boardOf(KuvaldoTest& t, int layout) {
    t.choose(1, layout);
    return board(t);
}

// The places each letter stands at, as pairs of codes, lower first.
std::set<std::pair<int, int>> pairedPlaces(KuvaldoTest& t, int layout) {
    // A set makes the comparison independent of the order in which the pairs are found.
    t.choose(1, layout);
    auto found = t.pairs();
    return {found.begin(), found.end()};
}

using Deal = KuvaldoTest;

// Each layout takes a twentieth of the range: 0.25 has five full steps behind it and gives layout
// 6. The thresholds need more precision than float, or 0.35f would equal its own and give 8. The
// largest float below 1 must still give 20, the table's last entry.
TEST_F(Deal, TheDrawPicksTheLayoutByTwentyStepsOfAHundredth) {
    const struct {
        float draw;
        int layout;
    } cases[] = {
        {0.0f, 1},   {0.049f, 1},  {0.05f, 2},  // 0.05f lies just above 0.05
        {0.25f, 6},  {0.5f, 11},   {0.75f, 16}, // a draw on a threshold goes to the next layout
        {0.35f, 7},  {0.95f, 19},  // 0.35f and 0.95f lie just below their thresholds
        {std::nextafter(1.0f, 0.0f), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // Set before the click, because choosing a variant deals at once.
        d.random({c.draw});
        d.click("Label30");
        EXPECT_EQ(caption("Label4"), std::to_string(c.layout));
    }
}

TEST_F(Deal, EveryLayoutLaysEightFlagsTwiceEachWithTheirPictures) {
    const std::set<char> flags{'C', 'D', 'E', 'F', 'I', 'J', 'M', 'P', 'Q', 'R', 'S', 'V', 'W', 'X'};
    for (int layout = 1; layout <= 20; ++layout) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        // Taken before the deal, so that the pictures of earlier layouts are not counted.
        const std::size_t mark = d.pictureMark();
        choose(1, layout);
        EXPECT_EQ(caption("Label4"), std::to_string(layout));
        std::map<std::string, int> count;
        for (int code = kFirstCard; code <= kLastCard; ++code) {
            const std::string& letter = letterOf(code);
            ASSERT_EQ(letter.size(), 1u);
            EXPECT_TRUE(flags.count(letter[0])) << letter;
            ++count[letter];
            EXPECT_EQ(d.picturesSince(mark, faceImage(code)),
                      std::vector<std::string>{"Skeudenn\\Skeu4\\banniel_" + letter + ".bmp"});
            EXPECT_FALSE(d.visible(letterLabel(code)));
            EXPECT_TRUE(faceDown(code));
        }
        // Both checks matter: a letter laid four times would leave seven kinds, and the game
        // counts eight pairs to its victory.
        EXPECT_EQ(count.size(), 8u);
        for (const auto& [letter, n] : count) EXPECT_EQ(n, 2) << letter;
    }
}

TEST_F(Deal, LayoutsShareTheirPlacesAsTheTableDoes) {
    // Places are card codes: in layout 20 the C is first and seventh in the string, hence 7 and
    // 13.
    const std::set<std::pair<int, int>> lateLayouts{{7, 13}, {8, 20}, {9, 21}, {10, 16}, {11, 17}, {12, 18}, {14, 19}, {15, 22}};
    for (int layout = 10; layout <= 20; ++layout) EXPECT_EQ(pairedPlaces(*this, layout), lateLayouts) << layout;
    const std::set<std::pair<int, int>> firstAndThird{{7, 14}, {8, 17}, {9, 19}, {10, 16}, {11, 18}, {12, 20}, {13, 21}, {15, 22}};
    EXPECT_EQ(pairedPlaces(*this, 1), firstAndThird);
    EXPECT_EQ(pairedPlaces(*this, 3), firstAndThird);

    // Shared places say nothing about which flags lie there, so two boards are also compared
    // letter by letter.
    EXPECT_EQ(boardOf(*this, 1), "MCXVFDIMEVCFXDIE");
    EXPECT_EQ(boardOf(*this, 20), "CSXDEQCIRDEQISXR");
    // Two pairs of layouts deal the same board; only the deal number differs.
    for (auto [first, second] : {std::pair{8, 9}, {13, 15}}) {
        const std::string firstBoard = boardOf(*this, first);
        EXPECT_EQ(boardOf(*this, second), firstBoard) << first;
        // The boards being equal, the deal number alone shows that the second layout was really
        // drawn.
        EXPECT_EQ(caption("Label4"), std::to_string(second));
    }
}

TEST_F(Deal, DealingAgainMayGiveTheSameLayoutAndPlaysOnlyTheChoiceSound) {
    choose(2, 5);
    // Marked after the first choice, so the single sound expected belongs to the second one and
    // the deal adds none.
    const std::size_t mark = d.soundMark();
    choose(2, 5);
    EXPECT_EQ(caption("Label4"), "5");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"});
}

}  // namespace
}  // namespace games::kuvaldo
