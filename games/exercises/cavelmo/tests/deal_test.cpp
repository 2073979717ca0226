#include <algorithm>

#include "games/exercises/cavelmo/tests/cavelmo_fixture.h"
#include "games/exercises/tests/draw_values.h"

namespace games::cavelmo::testing {
namespace {

using exercises::testing::highestBelow;
using exercises::testing::lowestFrom;

struct Deal {
    const char* files[4];  // top left, top right, bottom left, bottom right
    int counts[4];
};

// The five rows of each kind of deal, drawn below 0.2, 0.4, 0.6, 0.8 and 1.
const Deal kSmall[] = {
    {{"a1.bmp", "a2.bmp", "a3.bmp", "a4.bmp"}, {2, 3, 4, 5}},
    {{"b2.bmp", "b1.bmp", "b3.bmp", "b4.bmp"}, {3, 2, 4, 5}},
    {{"c3.bmp", "c1.bmp", "c2.bmp", "c4.bmp"}, {3, 1, 2, 4}},
    {{"d4.bmp", "d1.bmp", "d2.bmp", "d3.bmp"}, {5, 2, 3, 4}},
    {{"i3.bmp", "i1.bmp", "i2.bmp", "i4.bmp"}, {3, 1, 2, 4}},
};
const Deal kLarge[] = {
    {{"e4.bmp", "e3.bmp", "e2.bmp", "e1.bmp"}, {7, 6, 5, 3}},
    {{"f2.bmp", "f4.bmp", "f1.bmp", "f3.bmp"}, {4, 8, 2, 6}},
    {{"g3.bmp", "g4.bmp", "g2.bmp", "g1.bmp"}, {5, 7, 3, 1}},
    {{"h1.bmp", "h2.bmp", "h3.bmp", "h4.bmp"}, {1, 3, 5, 10}},
    {{"j4.bmp", "j1.bmp", "j3.bmp", "j2.bmp"}, {9, 3, 7, 5}},
};
constexpr double kRowThresholds[] = {0, 0.2, 0.4, 0.6, 0.8, 1};
// The target is the smallest count below 0.3, the second below 0.5, the
// third below 0.7, the largest from there on.
constexpr double kTargetThresholds[] = {0, 0.3, 0.5, 0.7, 1};

// Both edges of every row, and with each both edges of every target:
// the four pictures in order with their counts, and a target that exactly
// one of them shows.
TEST(CavelmoDeals, EveryRowAndTargetAtTheirThresholds) {
    for (bool large : {false, true}) {
        for (int row = 0; row < 5; ++row) {
            const Deal& deal = (large ? kLarge : kSmall)[row];
            std::vector<int> ascending(std::begin(deal.counts), std::end(deal.counts));
            std::sort(ascending.begin(), ascending.end());
            for (float rowR : {lowestFrom(kRowThresholds[row]), highestBelow(kRowThresholds[row + 1])}) {
                for (int target = 0; target < 4; ++target) {
                    for (float targetR : {lowestFrom(kTargetThresholds[target]), highestBelow(kTargetThresholds[target + 1])}) {
                        SCOPED_TRACE(std::string(large ? "large" : "small") + " row " + std::to_string(row + 1) + " r=" +
                                     std::to_string(rowR) + ", target " + std::to_string(target + 1) + " r=" +
                                     std::to_string(targetR));
                        Pupil p(large ? std::vector<float>{} : std::vector<float>{0, 0, rowR, targetR});
                        if (large) {
                            p.rightTurns(9);
                            p.rightTurn({rowR, targetR});
                            ASSERT_EQ(p.caption("niv_coup"), "11");
                        }
                        std::vector<std::string> files, counts;
                        for (int k = 0; k < 4; ++k) {
                            files.push_back(collectionFile(deal.files[k]));
                            counts.push_back(std::to_string(deal.counts[k]));
                        }
                        EXPECT_EQ(p.shownFiles(), files);
                        EXPECT_EQ(p.counts(), counts);
                        EXPECT_EQ(p.caption("Label6"), std::to_string(ascending[target]));
                        EXPECT_EQ(p.caption("nivson_niverenn"), p.caption("Label6"));
                        const auto shown = p.counts();
                        EXPECT_EQ(std::count(shown.begin(), shown.end(), p.caption("Label6")), 1);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace games::cavelmo::testing
