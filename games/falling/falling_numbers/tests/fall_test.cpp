// The fall: a step of 200 twips every 880 ms for a number and its picture,
// the return to the top past 5280, and the column drawn there.
#include "games/falling/falling_numbers/tests/falling_fixture.h"

namespace games::falling::testing {
namespace {

struct Place {
    int left, top;
};
// The design places of the five numbers and of their pictures.
constexpr Place kNumbers[] = {{6960, 1800}, {2160, 3120}, {5040, 3960}, {3480, 4800}, {6120, 2520}};
constexpr Place kPictures[] = {{6720, 1440}, {1920, 2760}, {4800, 3720}, {3240, 4440}, {5880, 2160}};

TEST(FallingNumbersFall, EachTickStepsEveryNumberAndItsPictureDownTogether) {
    forEachEdition([](Driver& d, const std::string&) {
        falls(d, 1);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(d[row(k).number].top, kNumbers[k - 1].top + 200);
            EXPECT_EQ(d[row(k).number].left, kNumbers[k - 1].left);
            EXPECT_EQ(d[row(k).picture].top, kPictures[k - 1].top + 200);
        }
        d.advance(kFallMs - 1);
        EXPECT_EQ(d[row(1).number].top, kNumbers[0].top + 200);
        d.advance(1);
        EXPECT_EQ(d[row(1).number].top, kNumbers[0].top + 400);
    });
}

// From the design places, each number first passes the bottom at its own
// tick; it comes back at the top in a drawn column with its picture above it.
TEST(FallingNumbersFall, EachNumberIsReplacedAtItsOwnTickFromTheDesignPlaces) {
    struct Case {
        int k;
        int tick;
        float r;
        int left;
    };
    // In the order the draws happen.
    const Case cases[] = {{4, 3, 0.05f, 2200}, {3, 7, 0.15f, 2600}, {2, 11, 0.25f, 3000}, {5, 14, 0.75f, 5000},
                          {1, 18, 0.85f, 6500}};
    forEachEdition([&](Driver& d, const std::string&) {
        std::vector<float> draws;
        for (const auto& c : cases) draws.push_back(c.r);
        d.random(draws);
        int done = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.k);
            falls(d, c.tick - 1 - done);
            EXPECT_EQ(d[row(c.k).number].left, kNumbers[c.k - 1].left);
            EXPECT_LE(d[row(c.k).number].top, 5280);
            falls(d, 1);
            done = c.tick;
            EXPECT_EQ(d[row(c.k).number].top, 1680);
            EXPECT_EQ(d[row(c.k).picture].top, 1320);
            EXPECT_EQ(d[row(c.k).number].left, c.left);
            EXPECT_EQ(d[row(c.k).picture].left, c.left - 240);
        }
    });
}

// From the top a number shows at nineteen places, 1680 to 5280, the last for
// a whole tick; the next step sends it back.
TEST(FallingNumbersFall, AFallFromTheTopLastsNineteenTicks) {
    forEachEdition([](Driver& d, const std::string&) {
        falls(d, 3);  // number 4 back at the top
        ASSERT_EQ(d[row(4).number].top, 1680);
        falls(d, 18);
        EXPECT_EQ(d[row(4).number].top, 5280);
        EXPECT_EQ(d[row(4).picture].top, 4920);
        d.random({0.55f});
        falls(d, 1);
        EXPECT_EQ(d[row(4).number].top, 1680);
        EXPECT_EQ(d[row(4).number].left, 4000);
    });
}

// Number 1 has eleven columns, the others ten; a draw equal to a bound
// belongs to the next column.
TEST(FallingNumbersFall, ColumnTablesOfNumberOneAndOfTheOthers) {
    struct Case {
        float r;
        int one;
        int others;
    };
    const Case cases[] = {
        {0.0f, 2200, 2200},   {0.1f, 2600, 2600},   {0.45f, 3600, 3600},  {0.5f, 4000, 4000},
        {0.65f, 4400, 4400},  {0.85f, 6500, 6500},  {0.92f, 6640, 6800},  {0.97f, 6840, 6800},
        {0.99999f, 6840, 6800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        forEachEdition([&](Driver& d, const std::string&) {
            d.random(std::vector<float>(5, c.r));
            falls(d, 18);  // every number re-placed once
            EXPECT_EQ(d[row(1).number].left, c.one);
            EXPECT_EQ(d[row(1).picture].left, c.one - 240);
            for (int k = 2; k <= 5; ++k) {
                EXPECT_EQ(d[row(k).number].left, c.others);
                EXPECT_EQ(d[row(k).picture].left, c.others - 240);
            }
        });
    }
}

}  // namespace
}  // namespace games::falling::testing
