// A driven Kestrove window and the pupil's moves: start a timed try on a
// chosen continent, answer in a zone, win or lose a game.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/testing/driver.h"
#include "games/geography/kestrove/kestrove.h"

namespace games::kestrove::testing {

// Places compared whole: Left, Top, Width, Height.
using Box = std::array<int, 4>;
inline Box box(const frame::Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline Box box(const frame::Control& c) { return {c.left, c.top, c.width, c.height}; }

// A draw value well inside each continent's band of the next-try draw.
inline float nextDrawOf(Continent continent) {
    switch (continent) {
        case Continent::Africa: return 0.1f;
        case Continent::Asia: return 0.3f;
        case Continent::NorthAmerica: return 0.45f;
        case Continent::SouthAmerica: return 0.6f;
        case Continent::Oceania: return 0.8f;
        default: return 0.95f;  // Europe
    }
}

struct Game {
    frame::testing::Driver d = frame::testing::Driver::of<Kestrove>();

    Kestrove& game() { return static_cast<Kestrove&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }
    bool visible(const std::string& name) { return d[name].visible; }

    // A key press: the next try, timed, on the given continent.
    void startTry(Continent continent) {
        d.random({nextDrawOf(continent)});
        d.key('a');
    }
    void answerRight(Continent continent) { d.click(factsOf(continent).zone); }
    // A zone other than the named continent's.
    void answerWrong(Continent continent) {
        d.click(factsOf(continent == Continent::Africa ? Continent::Asia : Continent::Africa).zone);
    }
    void rightAnswers(int count) {
        for (int i = 0; i < count; ++i) {
            startTry(Continent::Africa);
            answerRight(Continent::Africa);
        }
    }
    // Wrong answers in one try, each followed by the retry picture but the last.
    void wrongAnswers(int count) {
        startTry(Continent::Europe);
        for (int i = 0; i < count; ++i) {
            if (i > 0) d.click("Image12");
            answerWrong(Continent::Europe);
        }
    }
};

struct KestroveTest : ::testing::Test, Game {};

}  // namespace games::kestrove::testing
