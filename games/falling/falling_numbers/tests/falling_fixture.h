// Both editions of the falling-numbers game on the test driver, and the
// pupil's moves: catching numbers, winning, waiting for the falls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/falling/falling_numbers/falling_numbers.h"
#include "games/falling/pelgrano/pelgrano.h"
#include "games/falling/taldrumo/taldrumo.h"

namespace games::falling::testing {

using frame::testing::Driver;

constexpr long long kFallMs = 880;

struct EditionCase {
    const char* name;
    frame::ProgramFactory make;
};

inline const std::vector<EditionCase>& editions() {
    static const std::vector<EditionCase> all{{"Taldrumo", frame::factoryOf<Taldrumo>()},
                                              {"Pelgrano", frame::factoryOf<Pelgrano>()}};
    return all;
}

inline const NumberRow& row(int k) { return kRows[k - 1]; }

inline void clickNumber(Driver& d, int k) { d.click(row(k).number); }

// The five numbers clicked in order, right after start-up or a new game,
// while each is still where the design put it.
inline void winAtOnce(Driver& d) {
    for (int k = 1; k <= 5; ++k) clickNumber(d, k);
}

inline void falls(Driver& d, int ticks) { d.advance(ticks * kFallMs); }

// Runs `body` once for each edition, on a fresh window.
template <class Body>
void forEachEdition(Body body) {
    for (const auto& edition : editions()) {
        SCOPED_TRACE(edition.name);
        Driver d(edition.make);
        body(d, std::string(edition.name));
    }
}

}  // namespace games::falling::testing
