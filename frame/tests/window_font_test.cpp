// Controls without a font of their own take the window's, and controls in a
// frame the frame's, as the design gave them.
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/testing/fake_platform.h"

namespace frame::test {
namespace {

// Packs the control's separate font fields into one Font, in that type's member order, so that
// each check compares all five at once.
Font fontOf(const Control& c) { return {c.fontName, c.fontSize, c.fontBold, c.fontItalic, c.fontUnderline}; }

TEST(WindowFont, ControlsWithoutTheirOwnTakeTheWindowsOrTheirFrames) {
    Design d;
    d.window.font = {"MS Sans Serif", 12, true};
    // Children come before their frames, as designs often list them.
    d.controls.push_back(label("InFramed").in("Framed"));
    // Plain has no font of its own, so this label must get the window's font through it.
    d.controls.push_back(label("InPlain").in("Plain"));
    // A font given by size alone is not bold, and that counts as the control's own choice: neither
    // the frame's nor the window's bold may replace it.
    d.controls.push_back(label("OwnInFramed").in("Framed").font(24));
    d.controls.push_back(frameBox("Framed").font(8.25, true));
    d.controls.push_back(frameBox("Plain"));
    d.controls.push_back(label("Bare"));
    d.controls.push_back(label("Own").font(13.5));
    // Italic alone does not make a font of its own: the label still takes the window's size and
    // bold, and keeps its slant.
    d.controls.push_back(label("Slanted").italic());
    d.controls.push_back(textBox("Box"));
    testing::FakePlatform platform;
    // The fonts are settled during construction, as the checks read them without calling load.
    Form form(std::move(d), platform);

    // Font members left out here are false, so the checks also catch an italic or underline that
    // was wrongly passed on.
    const struct {
        const char* control;
        Font font;
    } cases[] = {
        {"Bare", {"MS Sans Serif", 12, true}},
        {"Box", {"MS Sans Serif", 12, true}},
        {"Own", {"MS Sans Serif", 13.5, false}},
        {"Slanted", {"MS Sans Serif", 12, true, true}},
        {"Framed", {"MS Sans Serif", 8.25, true}},
        {"InFramed", {"MS Sans Serif", 8.25, true}},
        {"OwnInFramed", {"MS Sans Serif", 24, false}},
        {"Plain", {"MS Sans Serif", 12, true}},
        {"InPlain", {"MS Sans Serif", 12, true}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.control);
        EXPECT_EQ(fontOf(form[k.control]), k.font);
    }
}

TEST(WindowFont, AWindowWithoutADesignFontLeavesEveryControlAsDesigned) {
    Design d;
    d.controls.push_back(label("Bare"));
    d.controls.push_back(label("Own").font(24, true, "Arial").underline());
    testing::FakePlatform platform;
    Form form(std::move(d), platform);
    // With no window font to hand down, the label keeps the default Font and no substitute is
    // filled in.
    EXPECT_EQ(fontOf(form["Bare"]), Font{});
    EXPECT_EQ(fontOf(form["Own"]), (Font{"Arial", 24, true, false, true}));
}

}  // namespace
}  // namespace frame::test
