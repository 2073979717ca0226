/*
 * Checks how a random value from 0 up to but not including 1 becomes a result counted from 1: the
 * position of the first threshold strictly greater than it. The drawing side is checked too, with
 * values scripted on a form's random source and with generated ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "event_log.h"
#include "frame/random.h"

namespace frame {
namespace {

TEST(RandomDraw, TwentyStepBoundaries) {
    // 0.5 is exact in binary and equals the tenth threshold, so the result 11 shows that an equal
    // threshold is passed over.
    const std::pair<float, int> cases[] = {
        {0.0f, 1},
        {std::nextafter(0.05f, 0.0f), 1},
        {0.05f, 2},  // 0.05f lies just above 0.05
        {0.45f, 9},  // 0.45f lies just below 0.45
        {0.5f, 11},
        {std::nextafter(1.0f, 0.0f), 20},
    };
    for (auto [r, expected] : cases) EXPECT_EQ(firstAbove(r, twentySteps()), expected) << r;
}

TEST(RandomDraw, ValueAtOrAboveTheLastThresholdGivesNoResult) {
    const double weighted[] = {0.35, 0.5, 0.85};
    EXPECT_EQ(firstAbove(0.9f, weighted), 0);
    EXPECT_EQ(firstAbove(0.35f, weighted), 1);  // 0.35f falls below 0.35
}

TEST(RandomDraw, TenStepListHalvesItsLastTwoResults) {
    Random random;
    // Slot 0 would catch draws without a result; slots 1 to 11 hold the results.
    std::vector<int> counts(12, 0);
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) ++counts[firstAbove(random.draw(1000.0), tenStepsLastSplit())];
    EXPECT_EQ(counts[0], 0);
    for (int i = 1; i <= 9; ++i) EXPECT_NEAR(counts[i], draws / 10, draws / 100);
    for (int i = 10; i <= 11; ++i) EXPECT_NEAR(counts[i], draws / 20, draws / 100);
}

TEST(RandomDraw, DrawsInTheSameClockTickDiffer) {
    Random random;
    std::set<float> values;
    for (int i = 0; i < 50; ++i) values.insert(random.draw(43200.5));
    EXPECT_GT(values.size(), 45u);
}

TEST(RandomDraw, ScriptedValuesComeFirstThroughTirage) {
    test::LoggedForm f(Design{});
    // The third tirage below finds the script used up, so only its range can be checked.
    f.form.random().script({0.0f, 0.97f});
    EXPECT_EQ(tirage(f.form, twentySteps()), 1);
    EXPECT_EQ(tirage(f.form, {0.35, 0.5, 0.85, 1}), 4);
    const int drawn = tirage(f.form, twentySteps());
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 20);
}

}  // namespace
}  // namespace frame
