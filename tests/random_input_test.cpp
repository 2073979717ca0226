// Random input must never crash a program: clicks, moves, drags, keys and
// time from one stream per program, under the sanitizers in CI. A program
// that ends is started again until it has taken its whole count of events.
// For long runs, TALVOREN_RANDOM_EVENTS sets the count per program and
// TALVOREN_RANDOM_SEED the streams, each drawn from the seed and the
// program's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "frame/testing/random_input.h"
#include "suite_programs.h"

namespace {

unsigned long fromEnvironment(const char* name, unsigned long otherwise) {
    const char* text = std::getenv(name);
    char* end = nullptr;
    const unsigned long value = text ? std::strtoul(text, &end, 10) : 0;
    return text && *text && *end == 0 ? value : otherwise;
}

TEST(SuiteRandomInput, EveryProgramTakesItsWholeCountOfRandomEvents) {
    const long events = static_cast<long>(fromEnvironment("TALVOREN_RANDOM_EVENTS", 2400));
    const auto seed = static_cast<unsigned>(fromEnvironment("TALVOREN_RANDOM_SEED", 1));
    for (const auto& [name, make] : suitePrograms()) {
        SCOPED_TRACE(name);
        // Without media, every start says again which pictures are missing.
        std::streambuf* said = std::cerr.rdbuf(nullptr);
        const auto run = frame::testing::randomInput(make, frame::testing::randomStream(name, seed), events);
        std::cerr.rdbuf(said);
        std::cerr.clear();
        std::cout << name << ": " << run.events << " random events, " << run.starts << " starts (seed " << seed << ")\n";
        EXPECT_EQ(run.events, events);
    }
}

// The editions of one game look alike: one stream for all of them would
// repeat one run. Another seed gives every program another stream.
TEST(SuiteRandomInput, EveryProgramHasAStreamOfItsOwnForEachSeed) {
    std::set<std::vector<unsigned>> starts;
    std::size_t streams = 0;
    for (const auto& [name, make] : suitePrograms()) {
        for (const unsigned seed : {1u, 2u}) {
            auto rng = frame::testing::randomStream(name, seed);
            std::vector<unsigned> start(4);
            for (auto& draw : start) draw = rng();
            starts.insert(start);
            ++streams;
        }
        EXPECT_EQ(frame::testing::randomStream(name, 1)(), frame::testing::randomStream(name, 1)()) << name;
    }
    EXPECT_EQ(starts.size(), streams);
}

}  // namespace
