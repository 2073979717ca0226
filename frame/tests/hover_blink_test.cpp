/*
 * Checks helpers that keep their state in the captions of labels, so the tests set a phase or
 * count as text and call the helper once for each tick. They need no form or clock: the controls
 * stand alone, and the timer is only looked at to see whether it is still enabled.
 */
#include <gtest/gtest.h>

#include "frame/control.h"
#include "frame/hover_blink.h"

namespace frame {
namespace {

TEST(HoverLatch, SpeaksOnceUntilTheBackgroundRearmsIt) {
    Control latch = label("Latch").withCaption("0");
    int spoken = 0;
    auto speak = [&] { ++spoken; };
    hoverOver(latch, speak);
    hoverOver(latch, speak);  // moving around inside, or onto a neighbour
    EXPECT_EQ(spoken, 1);
    hoverBackground(latch);
    hoverOver(latch, speak);
    EXPECT_EQ(spoken, 2);
}

TEST(Blink, LookAlternatesAndResumesFromItsPhase) {
    Control phase = label("Phase").withCaption("1");
    Control target = label("Go");
    const Look bright{0xC0C000, 14}, dark{0x400000, 12};
    // Phase "1" gives the bright look and the phase after it the dark one, which leads back to
    // "1".
    blinkLook(phase, target, bright, dark);
    EXPECT_EQ(target.foreColor, 0xC0C000u);
    EXPECT_EQ(target.fontSize, 14);
    // Stopped here: the label stays bright; the next tick gives the dark look.
    blinkLook(phase, target, bright, dark);
    EXPECT_EQ(target.foreColor, 0x400000u);
    EXPECT_EQ(phase.caption, "1");
    phase.caption = "x";  // a phase the tick does not know: nothing changes
    blinkLook(phase, target, bright, dark);
    EXPECT_EQ(target.foreColor, 0x400000u);
}

TEST(Blink, CountedVisibilityBlinkTogglesElevenTimesAndStopsShown) {
    Control count = label("Count").withCaption("1");
    Control t = timer("Timer1", 600);
    Control phase = label("Phase").withCaption("0");
    Control picture = image("Answer");
    int toggles = 0;
    bool wasVisible = picture.visible;
    for (int tick = 1; tick <= 12; ++tick) {
        blinkVisibilityCounted(count, t, phase, {&picture});
        // The twelfth tick is left out, since it stops the timer and only has to leave the picture
        // shown.
        if (tick < 12 && picture.visible != wasVisible) ++toggles;
        wasVisible = picture.visible;
        EXPECT_EQ(t.enabled(), tick < 12) << tick;
    }
    EXPECT_EQ(toggles, 11);
    EXPECT_TRUE(picture.visible);
    // Back at its start, so the same label can count another blink.
    EXPECT_EQ(count.caption, "1");
}

}  // namespace
}  // namespace frame
