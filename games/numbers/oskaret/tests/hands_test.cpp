// The hundred hands and the deal that writes one of them.
#include <algorithm>
#include <array>
#include <set>

#include "games/numbers/oskaret/hands.h"
#include "games/numbers/oskaret/number_words.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"

namespace games::oskaret::testing {
namespace {


struct DealTest : OskaretTest {
    void SetUp() override { d.click("Label3"); }
    // A deal by "Krogit !" at `level`, with `r` drawn by that level's
    // generator and a middle value by the four others.
    void dealAt(const std::string& level, float r, int drawingLevel) {
        d["Niv_live"].caption = level;
        d["lab_souris"].caption = "0";
        std::vector<float> draws(5, 0.5f);
        if (drawingLevel >= 1) draws[drawingLevel - 1] = r;
        d.random(draws);
        d.click("Label21");
    }
    std::array<std::string, 5> cards() {
        std::array<std::string, 5> out;
        for (int k = 1; k <= 5; ++k) out[k - 1] = caption(card(k));
        return out;
    }
};

// Every row: five consecutive numbers, each card's gate is its number's rank,
// the gate words are that number's words, in all hundred hands.
TEST_F(DealTest, EveryHandIsWrittenWithItsRanksAndWords) {
    for (int level = 1; level <= 5; ++level) {
        for (int row = 1; row <= 20; ++row) {
            SCOPED_TRACE("level " + std::to_string(level) + " row " + std::to_string(row));
            dealAt(std::to_string(level), 0.05f * static_cast<float>(row) - 0.025f, level);
            const card_drag::Cards& hand = handOf(level, row);
            EXPECT_EQ(caption("dorn_newez"), std::to_string((level - 1) * 20 + row));
            const int lowest = *std::min_element(hand.begin(), hand.end());
            std::set<int> numbers(hand.begin(), hand.end());
            EXPECT_EQ(numbers.size(), 5u);
            EXPECT_EQ(*numbers.rbegin(), lowest + 4);
            for (int k = 1; k <= 5; ++k) {
                const int number = hand[k - 1];
                EXPECT_EQ(caption(card(k)), std::to_string(number));
                EXPECT_EQ(caption("Niv" + std::to_string(k)), std::to_string(number - lowest + 1));
                EXPECT_EQ(caption(wordsName(number - lowest + 1)), bretonNumberWords(std::to_string(number)));
            }
            EXPECT_EQ(caption("skritell"), bretonNumberWords(caption(card(5))));
        }
    }
}

struct HandCase {
    const char* what;
    const char* level;
    float r;
    const char* hand;
    std::array<const char*, 5> cards;
    std::array<const char*, 5> ranks;
};

// Rows as given, among them the two that differ from the number-ordering
// game's table (level 4 row 15, level 5 row 4), and the draw's edges.
TEST_F(DealTest, TheGivenRowsAtTheDrawsEdges) {
    const HandCase cases[] = {
        {"r = 0 gives row 1", "1", 0.0f, "1", {"1", "3", "4", "5", "2"}, {"1", "3", "4", "5", "2"}},
        {"just above 0.05 gives row 2", "1", 0.05f, "2", {"1", "4", "3", "5", "2"}, {"1", "4", "3", "5", "2"}},
        {"a threshold falls into the next row", "1", 0.5f, "11", {"13", "15", "14", "12", "11"}, {"3", "5", "4", "2", "1"}},
        {"level 2 row 19", "2", 0.92f, "39", {"36", "40", "38", "39", "37"}, {"1", "5", "3", "4", "2"}},
        {"level 2 row 20 deals row 19's cards", "2", 0.97f, "40", {"36", "40", "38", "39", "37"}, {"1", "5", "3", "4", "2"}},
        {"level 3 row 8", "3", 0.37f, "48", {"47", "50", "46", "48", "49"}, {"2", "5", "1", "3", "4"}},
        {"level 4 row 15, its own", "4", 0.72f, "75", {"74", "76", "73", "77", "75"}, {"2", "4", "1", "5", "3"}},
        {"level 5 row 4, its own", "5", 0.17f, "84", {"82", "84", "86", "85", "83"}, {"1", "3", "5", "4", "2"}},
        {"level 5 row 17", "5", 0.82f, "97", {"99", "100", "98", "97", "96"}, {"4", "5", "3", "2", "1"}},
        {"just below 1 gives row 20", "5", 0.99999994f, "100", {"99", "97", "100", "96", "98"}, {"4", "2", "5", "1", "3"}},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.what);
        dealAt(c.level, c.r, std::stoi(c.level));
        EXPECT_EQ(caption("dorn_newez"), c.hand);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(caption(card(k)), c.cards[k - 1]);
            EXPECT_EQ(caption("Niv" + std::to_string(k)), c.ranks[k - 1]);
        }
    }
}

TEST_F(DealTest, GateWordsOfAHand) {
    dealAt("1", 0.0f, 1);
    const std::array<const char*, 5> levelOne{"unan", "daou", "tri", "pewar", "pemp"};
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(caption(wordsName(j)), levelOne[j - 1]);
    EXPECT_EQ(caption("skritell"), "daou");

    dealAt("3", 0.37f, 3);
    EXPECT_EQ(caption("skritell1"), "c'hwec'h ha daou-ugent");
    EXPECT_EQ(caption("skritell5"), "hanter-kant");

    dealAt("5", 0.82f, 5);
    EXPECT_EQ(caption("skritell1"), "c'hwezeg ha pewar-ugent");
    EXPECT_EQ(caption("skritell5"), "kant");

    dealAt("5", 0.99f, 5);
    EXPECT_EQ(caption("skritell"), "triwec'h ha pewar-ugent");
}

// A level that is not exactly one of "1" to "5" deals nothing: the board
// keeps the last hand, and the deal still readies it.
TEST_F(DealTest, NoGeneratorWritesAtAnotherLevel) {
    dealAt("2", 0.0f, 2);
    const auto before = cards();
    const std::string hand = caption("dorn_newez");
    for (const char* level : {"6", "0", " 2", "02", ""}) {
        SCOPED_TRACE(level);
        dealAt(level, 0.99f, 0);
        EXPECT_EQ(cards(), before);
        EXPECT_EQ(caption("dorn_newez"), hand);
        EXPECT_EQ(caption("lab_souris"), "2");
    }
}

// Every generator draws at every deal, so each deal takes five draws.
TEST_F(DealTest, EachDealDrawsFiveTimes) {
    d["Niv_live"].caption = "1";
    d["lab_souris"].caption = "0";
    d.random({0.5f, 0.99f, 0.99f, 0.99f, 0.99f, 0.01f, 0.5f, 0.5f, 0.5f, 0.5f});
    d.click("Label21");
    EXPECT_EQ(caption("dorn_newez"), "11");
    d["lab_souris"].caption = "0";
    d.click("Label21");
    EXPECT_EQ(caption("dorn_newez"), "1");
}

}  // namespace
}  // namespace games::oskaret::testing
