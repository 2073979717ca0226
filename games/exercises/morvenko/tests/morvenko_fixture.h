// A driven Morvenko window and the pupil's moves: start, type into the
// answer box, check, draw the next character, and whole levels of right
// answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/colours.h"
#include "frame/testing/driver.h"
#include "games/exercises/morvenko/morvenko.h"

namespace games::morvenko::testing {

using frame::testing::Driver;

using namespace frame::colour;

// A Morvenko window and the pupil at the keyboard.
struct Pupil {
    Driver d = Driver::of<Morvenko>();

    Morvenko& game() { return static_cast<Morvenko&>(d.program()); }
    const std::string& caption(std::string_view name) { return d.caption(name); }

    void newGame() { d.click("Image10"); }
    void check() { d.click("Image9"); }
    void next() { d.click("Image3"); }
    // Clicks into the answer box, then types; "\n" is Enter, "\b" Backspace.
    void type(std::string_view text) {
        d.click("respont");
        d.type(text);
    }
    // The shown character typed and checked.
    void answerRight() {
        type(caption("Lizherenn"));
        check();
    }
    // Right answers, each followed by the next draw.
    void rightAnswers(int count) {
        for (int n = 0; n < count; ++n) {
            answerRight();
            next();
        }
    }
    // A new game, then twenty right answers for each level below `level`;
    // the first character shown at `level` is drawn with r.
    void playToLevel(int level, float r) {
        if (level == 1) d.random({r});
        newGame();
        const int answers = 20 * (level - 1);
        for (int n = 1; n <= answers; ++n) {
            answerRight();
            if (n == answers) d.random({r});
            next();
        }
    }
};

struct MorvenkoTest : ::testing::Test, Pupil {};

}  // namespace games::morvenko::testing
