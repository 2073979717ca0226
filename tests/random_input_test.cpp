// Random input must never crash a program: clicks, moves, drags, keys and
// time for fixed seeds, under the sanitizers in CI.
#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "frame/testing/random_input.h"
#include "suite_programs.h"

namespace {

TEST(SuiteRandomInput, NoProgramCrashesUnderRandomInput) {
    for (const auto& [name, make] : suitePrograms()) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(name + " seed " + std::to_string(seed));
            frame::testing::Driver driver(make);
            EXPECT_NO_THROW(frame::testing::randomInput(driver.form(), seed, 400));
        }
    }
}

}  // namespace
