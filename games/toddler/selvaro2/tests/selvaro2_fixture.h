// A Selvaro2 window on the test driver, with the coins taken one by one.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "games/toddler/selvaro2/selvaro2.h"

namespace games::selvaro2::testing {

using frame::testing::Driver;

inline const char* const kCoins[] = {"Liw1", "Liw2", "Liw3", "Liw4", "Liw5", "Liw6"};
inline const char* const kPresence[] = {"niv_liw1", "niv_liw2", "niv_liw3", "niv_liw4", "niv_liw5", "niv_liw6"};

// Clicks the first `count` coins, each waited out until it has vanished.
inline void takeCoins(Driver& d, int count) {
    for (int i = 0; i < count; ++i) {
        d.click(kCoins[i]);
        d.advance(100);
    }
}

struct Selvaro2Test : ::testing::Test {
    Driver d = Driver::of<Selvaro2>();

    void expectAllCoinsBack() {
        for (const char* coin : kCoins) EXPECT_TRUE(d.visible(coin)) << coin;
        for (const char* presence : kPresence) EXPECT_EQ(d.caption(presence), "1") << presence;
        EXPECT_EQ(d.caption("Niv_waet_da_get"), "0");
    }
};

}  // namespace games::selvaro2::testing
