// A driven Pindaro window and the pupil's moves: throw the die with a chosen
// step, click the square of the announced colour, drive along a route.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/state_text.h"
#include "frame/testing/driver.h"
#include "games/course/pindaro/pindaro.h"

namespace games::pindaro::testing {

using frame::testing::Driver;

// A draw well inside each step's interval.
inline float drawFor(int step) {
    constexpr float kInside[] = {0.1f, 0.4f, 0.6f, 0.9f};
    return kInside[step - 1];
}

inline std::string squareControl(int number) { return square(number)->control; }

// Routes from the start that pass no breakdown square.
inline const std::vector<int> kTo23 = {4, 4, 4, 1, 4, 4, 2};
inline const std::vector<int> kTo24 = {4, 4, 4, 1, 4, 4, 3};

inline int target(Driver& d) { return frame::exactNumber(d.caption("Label14"), kLastSquare); }

// The die must be on show: a click in its hidden phase falls on its frame.
inline void throwDie(Driver& d, int step) {
    EXPECT_TRUE(d.visible("Image10")) << "the die is in its hidden blink phase";
    d.random({drawFor(step)});
    d.click("Image10");
}

inline void clickTarget(Driver& d) { d.click(squareControl(target(d))); }

// Each step thrown, then its square clicked.
inline void drive(Driver& d, const std::vector<int>& steps) {
    for (int step : steps) {
        throwDie(d, step);
        clickTarget(d);
    }
}

struct PindaroTest : ::testing::Test {
    Driver d = Driver::of<Pindaro>();

    Pindaro& game() { return static_cast<Pindaro&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }
    void throwDie(int step) { testing::throwDie(d, step); }
    void clickTarget() { testing::clickTarget(d); }
    void drive(const std::vector<int>& steps) { testing::drive(d, steps); }
};

}  // namespace games::pindaro::testing
