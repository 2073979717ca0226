// A driven Trevanok window with its question draws scripted, and the pupil's
// moves: start, answer rightly or wrongly, ask for the next question.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/testing/driver.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games::trevanok::testing {

using frame::testing::Driver;

// A value of r well inside the interval that draws n (1 to 20).
inline float drawOf(int n) { return (static_cast<float>(n) - 0.5f) * 0.05f; }

// A question as its two draws: an odd first draw speaks the next object's
// name (no is right), an even one the object's own name (yes is right).
struct Question {
    int first;
    int object;
};
constexpr Question kMatch{2, 3};
constexpr Question kMismatch{1, 3};

inline constexpr const char* kSlots[] = {"Image4", "Image5", "Image6", "Image7", "Image8"};
inline const std::string kCheese = "skeudenn\\skeu6\\skeudenn5.bmp";

// What one step should have played: one sound, or nothing for "".
inline std::vector<std::string> soundsOf(const char* sound) {
    return *sound ? std::vector<std::string>{sound} : std::vector<std::string>{};
}

// A game on the driver, played by the tests.
struct Game {
    Driver d = Driver::of<Trevanok>();

    Trevanok& game() { return static_cast<Trevanok&>(d.program()); }
    const std::string& caption(std::string_view name) { return d.caption(name); }
    bool timerOn(std::string_view name) { return d[name].enabled(); }

    void script(Question q) { d.random({drawOf(q.first), drawOf(q.object)}); }
    // The start picture starts a game on the scripted first question.
    void start(Question q = kMatch) {
        script(q);
        d.click("Image18");
    }
    // The object picture asks for the next question.
    void next(Question q = kMatch) {
        script(q);
        d.click("Image15");
    }
    void answerRight() { d.click(caption("Label6") == "0" ? "Image14" : "Image1"); }
    void answerWrong() { d.click(caption("Label6") == "0" ? "Image1" : "Image14"); }
    // `count` answers, each to a fresh question.
    void tries(int count, bool right) {
        for (int i = 0; i < count; ++i) {
            if (caption("Label7") != "1") next();
            right ? answerRight() : answerWrong();
        }
    }
};

struct TrevanokTest : ::testing::Test, Game {};

}  // namespace games::trevanok::testing
