// A Selvaro3 window on the test driver, read as caterpillars and crawl
// timers: which frame each one shows, which one crawls, and a catch.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/testing/driver.h"
#include "games/toddler/selvaro3/selvaro3.h"

namespace games::selvaro3::testing {

using frame::testing::Driver;

inline std::string frameOf(int caterpillar, int k) {
    return "Imag" + std::to_string(caterpillar) + "_anim" + std::to_string(k);
}

struct Selvaro3Test : ::testing::Test {
    Driver d = Driver::of<Selvaro3>();

    void tick(int n = 1) { d.advance(1000LL * n); }
    // The frame of a caterpillar now shown, 0 when none.
    int shownFrame(int caterpillar) {
        int shown = 0;
        for (int k = 1; k <= 3; ++k)
            if (d.visible(frameOf(caterpillar, k))) shown = shown ? -1 : k;
        return shown;
    }
    int enabledTimer() {
        int on = 0;
        for (int t = 1; t <= 4; ++t)
            if (d["Timer" + std::to_string(t)].enabled()) on = on ? -1 : t;
        return on;
    }
    // Ticks until the crawl timer changes; the number of ticks taken.
    int crawlOut() {
        const int timer = enabledTimer();
        int ticks = 0;
        while (enabledTimer() == timer && ticks < 100) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    void catchVisible(int caterpillar) {
        const int k = shownFrame(caterpillar);
        ASSERT_GT(k, 0);
        d.click(frameOf(caterpillar, k));
    }
};

}  // namespace games::selvaro3::testing
