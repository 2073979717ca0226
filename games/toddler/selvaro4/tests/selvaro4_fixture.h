// A Selvaro4 window on the test driver: figures and shadows by number, their
// drag modes at a glance, and placements.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/testing/driver.h"
#include "games/toddler/selvaro4/board.h"
#include "games/toddler/selvaro4/selvaro4.h"

namespace games::selvaro4::testing {

using frame::testing::Driver;

inline std::string figure(int j) { return kFigures[j - 1]; }
inline std::string shadow(int j) { return kShadows[j - 1]; }
inline const std::string kReward = "skeudenn\\skeudenn18\\";

// Drag modes of the five figures, then of the five shadows: "11111/00000".
inline std::string modes(Driver& d) {
    std::string out;
    for (const char* f : kFigures) out += std::to_string(d[f].dragMode);
    out += "/";
    for (const char* s : kShadows) out += std::to_string(d[s].dragMode);
    return out;
}

struct Selvaro4Test : ::testing::Test {
    Driver d = Driver::of<Selvaro4>();

    void place(int j) { d.drag(figure(j), {}, shadow(j)); }
    void placeAll() {
        for (int j : {3, 1, 5, 2, 4}) place(j);
    }
};

}  // namespace games::selvaro4::testing
