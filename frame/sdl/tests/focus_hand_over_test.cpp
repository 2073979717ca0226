#include "frame/sdl/focus_hand_over.h"

#include <gtest/gtest.h>

namespace frame::sdl {
namespace {

// A press on the starter after the click that started a program (the second
// press of a double click) makes the window manager keep that program's
// window below: the starter asks for it with the time of that press.
TEST(ActivationAfterShow, OnlyAPressAfterTheStartingClickCallsForIt) {
    struct Case {
        const char* name;
        std::uint32_t click;
        std::optional<std::uint32_t> latest;
        std::optional<std::uint32_t> asked;
    };
    const Case cases[] = {
        {"no press recorded", 1000, std::nullopt, std::nullopt},
        {"the starting click is the latest press", 1000, 1000, std::nullopt},
        {"a press 40 ms later", 1000, 1040, 1040},
        {"an older press", 1000, 960, std::nullopt},
        {"a press after the clock wrapped", 0xFFFFFFF0u, 0x10u, 0x10u},
        {"an older press across the wrap", 0x10u, 0xFFFFFFF0u, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(activationAfterShow(c.click, c.latest), c.asked);
    }
}

// The menu is 1; the started programs' windows 10, 20 and 30; a plain
// window of another program 99.
TEST(WindowToActivate, TheTopmostStartedWindowLeftElseTheStarterUnlessTheUserWentElsewhere) {
    struct Case {
        const char* name;
        FocusScene scene;
        WindowId expected;
    };
    const Case cases[] = {
        {"the only game went", {1, 10, 10, {}, {1, 10}}, 1},
        {"the front game went, another is left under the menu", {1, 20, 20, {10}, {10, 1, 20}}, 10},
        {"the front game went, two are left", {1, 30, 30, {20, 10}, {99, 10, 1, 20, 30}}, 20},
        {"the window manager gave the focus back to the menu already", {1, 20, 1, {10}, {10, 1}}, 10},
        {"nothing was active", {1, 20, 0, {10}, {10, 1}}, 10},
        {"a plain window the user clicked into keeps it", {1, 10, 99, {}, {1, 10, 99}}, 0},
        {"a plain window keeps it, a game left", {1, 20, 99, {10}, {10, 1, 99}}, 0},
        {"another started game holds it", {1, 20, 10, {10}, {1, 10}}, 0},
        {"only the process's end was seen", {1, 0, 1, {10}, {1, 10}}, 10},
        {"the game left is not managed", {1, 20, 20, {10}, {1, 20}}, 1},
        {"no stacking order: the last started", {1, 30, 30, {10, 20}, {}}, 20},
        {"no stacking order, none left", {1, 10, 0, {}, {}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(windowToActivate(c.scene), c.expected);
    }
}

}  // namespace
}  // namespace frame::sdl
