#include <gtest/gtest.h>

#include <functional>

#include "frame/sdl/colours.h"
#include "frame/sdl/damage.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/menu_bar.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/surface.h"
#include "frame/sdl/text_draw.h"
#include "frame/testing/fake_platform.h"

namespace frame::sdl {
namespace {

constexpr std::uint32_t kNavy = 0x800000, kYellow = 0xFFFF, kGreen = 0xFF00;

Design window() {
    Design d;
    d.window.backColor = kNavy;
    d.controls.push_back(label("Opaque").withCaption("Kuitaad").at(1500, 1500, 1500, 450).back(kYellow).fore(0xFF));
    d.controls.push_back(label("Hidden").at(4500, 1500, 1500, 450).back(kYellow).hidden());
    d.controls.push_back(image("Missing").at(1500, 3000, 750, 750).stretched());
    d.controls.push_back(frameBox("Frame1").at(4500, 3000, 1500, 1500).back(kGreen));
    d.controls.push_back(label("Inside").in("Frame1").at(750, 750, 3000, 3000).back(kYellow));
    d.controls.push_back(image("Arrows").at(7680, 5520, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    d.controls.push_back(menu("mnuFile", "&Fichenn"));
    d.controls.push_back(menu("mnuQuit", "&Kuitaad").in("mnuFile").key("F4"));
    return d;
}

struct SceneFixture : ::testing::Test {
    testing::FakePlatform platform;
    Form form{window(), platform};
    PictureStore pictures;
    FontBook fonts;
    Scene scene{form, pictures, fonts};
    SurfacePtr target = makeSurface(640, 480);

    SceneFixture() {
        pictures.setPainters([](std::string_view name) { return art::sharedPainter(name); });
        form["Missing"].picture = {Picture::From::Placeholder, "x.bmp", 0, 0};
    }
    // As a handler would: the change comes with a dispatched event.
    void change(std::function<void()> edit) {
        form.onWindow(Event::KeyUp, [edit](EventArgs&) { edit(); });
        form.keyUp(65);
    }
    void draw() { scene.draw(target.get(), {0, 0, 640, 480}, {0, 0}); }
    art::Argb at(int x, int y) const {
        return static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x] | 0xFF000000u;
    }
};

TEST_F(SceneFixture, DrawsBackgroundsPlaceholdersAndClipsFrames) {
    draw();
    EXPECT_EQ(at(5, 5), colourOf(kNavy));
    EXPECT_EQ(at(101, 128), colourOf(kYellow));     // inside the opaque label, below its text
    EXPECT_EQ(at(310, 110), colourOf(kNavy));       // the hidden label is not drawn
    EXPECT_EQ(at(125, 225), art::rgb(0xB8, 0xB8, 0xB8));  // placeholder
    EXPECT_EQ(at(305, 205), colourOf(kGreen));      // the frame above its child
    EXPECT_EQ(at(360, 260), colourOf(kYellow));     // the child inside the frame
    EXPECT_EQ(at(420, 320), colourOf(kNavy));       // the child is cut at the frame's edge
    EXPECT_EQ(at(525, 375), art::rgb(230, 20, 20));  // the shared arrows
}

TEST_F(SceneFixture, DrawsTheCaptionInItsForeColour) {
    draw();
    int red = 0;
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 200; ++x) {
            const art::Argb c = at(x, y);
            red += ((c >> 16) & 255) > 200 && ((c >> 8) & 255) < 120;
        }
    EXPECT_GT(red, 20);
}

// A disabled caption is grey over a white engraving: on a grey cell, where
// the grey itself does not show, the engraving still reads.
TEST_F(SceneFixture, ADisabledCaptionIsGreyOverAWhiteEngraving) {
    form["Opaque"].backColor = 0x808080;
    form["Opaque"].setEnabled(false);
    draw();
    int white = 0, red = 0;
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 200; ++x) {
            const art::Argb c = at(x, y);
            white += ((c >> 16) & 255) > 0xD0 && ((c >> 8) & 255) > 0xD0 && (c & 255) > 0xD0;
            red += ((c >> 16) & 255) > 200 && ((c >> 8) & 255) < 120;
        }
    EXPECT_GT(white, 20);
    EXPECT_EQ(red, 0);
}

TEST_F(SceneFixture, RedrawCoversOnlyWhatChanged) {
    Damage damage(form);
    const SDL_Rect all{0, 0, 640, 480};
    EXPECT_EQ(damage.collect(all).w, 640);
    EXPECT_TRUE(isEmpty(damage.collect(all)));

    form["Opaque"].caption = "Ya";  // not yet dispatched: nothing to redraw
    EXPECT_TRUE(isEmpty(damage.collect(all)));
    change([] {});
    SDL_Rect changed = damage.collect(all);
    EXPECT_EQ(changed.x, 100);
    EXPECT_EQ(changed.y, 100);
    EXPECT_EQ(changed.w, 100);
    EXPECT_EQ(changed.h, 30);

    change([this] { form["Opaque"].left = 3000; });  // where it was and where it is now
    changed = damage.collect(all);
    EXPECT_EQ(changed.x, 100);
    EXPECT_EQ(changed.w, 200);

    change([this] { form["Frame1"].visible = false; });  // its child goes with it
    changed = damage.collect(all);
    EXPECT_EQ(changed.x, 300);
    EXPECT_EQ(changed.y, 200);
    EXPECT_GE(changed.w, 200);

    change([this] { form.window().backColor = 0; });
    EXPECT_EQ(damage.collect(all).w, 640);
}

// A window of labels drawn on black, to read where their captions' ink lies.
struct Captions {
    testing::FakePlatform platform;
    Form form;
    PictureStore pictures;
    FontBook fonts;
    Scene scene{form, pictures, fonts};
    SurfacePtr target = makeSurface(640, 480);

    explicit Captions(Design design) : form(std::move(design), platform) {}
    void draw() {
        fill(target.get(), {0, 0, 640, 480}, art::rgb(0, 0, 0));
        scene.draw(target.get(), {0, 0, 640, 480}, {0, 0});
    }
    bool ink(int x, int y, art::Argb colour) const {
        return (static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x] | 0xFF000000u) == colour;
    }
    // The rightmost column with ink in rows [top, top + height); -1 when none.
    int rightmost(int top, int height, art::Argb colour) const {
        for (int x = 639; x >= 0; --x)
            for (int y = top; y < top + height; ++y)
                if (ink(x, y, colour)) return x;
        return -1;
    }
    // How many rows of [top, top + height) the ink spans; 0 when none.
    int inkHeight(int top, int height, art::Argb colour) const {
        int first = -1, last = -1;
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < 640; ++x)
                if (ink(x, y, colour)) {
                    if (first < 0) first = y;
                    last = y;
                }
        return first < 0 ? 0 : last - first + 1;
    }
    // The pixels of rows [top, top + height).
    std::vector<std::uint32_t> rows(int top, int height) const {
        std::vector<std::uint32_t> pixels;
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x]);
        return pixels;
    }
};

TEST(SceneCaption, ARightAlignedCaptionKeepsTheRoomOfItsTrailingBlanks) {
    Design d;
    d.controls.push_back(label("Blanks").withCaption("Pneu krevet.  ").at(240, 0, 8535, 735).fore(0xFFFFFF).back(0xFF)
                             .align(1).font(24, true));
    d.controls.push_back(label("None").withCaption("Pneu krevet.").at(240, 1500, 8535, 735).fore(0xFFFFFF).back(0xFF)
                             .align(1).font(24, true));
    Captions c(std::move(d));
    c.draw();
    const int blanks = textWidth(c.fonts.font(fontChoiceOf(c.form["Blanks"])), "  ");
    ASSERT_GT(blanks, 4);
    const art::Argb white = art::rgb(255, 255, 255);
    EXPECT_NEAR(c.rightmost(100, 49, white), c.rightmost(0, 49, white) + blanks, 1);
}

// Three labels at 30 points: "Narrow" with room for most of its caption
// only, "Wide" of the same style with room to spare, "Other" in bold.
Design styleWindow() {
    Design d;
    d.controls.push_back(label("Narrow").withCaption("EZVOE").at(0, 0, 9600, 735).fore(0x80FF).font(30));
    d.controls.push_back(label("Wide").withCaption("EZVOE").at(0, 1500, 9600, 735).fore(0x80FF).font(30));
    d.controls.push_back(label("Other").withCaption("EZVOE").at(0, 3000, 9600, 735).fore(0x80FF).font(30, true));
    return d;
}

void narrow(Captions& c) {
    c.form["Narrow"].width = textWidth(c.fonts.font(fontChoiceOf(c.form["Narrow"])), "EZVOE") * 85 / 100 * kTwipsPerPixel;
}

TEST(SceneCaption, LabelsOfOneDesignStyleShowAtOneSizeWhereOneMustShrink) {
    const art::Argb orange = colourOf(0x80FF);
    Design d = styleWindow();
    d.controls[0].visible = false;  // not shown yet
    Captions c(std::move(d));
    narrow(c);
    const auto heights = [&] {
        c.draw();
        return std::vector<int>{c.inkHeight(0, 49, orange), c.inkHeight(100, 49, orange), c.inkHeight(200, 49, orange)};
    };
    const int full = heights()[1];  // a label never shown brings nothing down

    c.form["Narrow"].visible = true;
    EXPECT_TRUE(c.scene.stylesChanged());  // the narrow label brings its style down
    EXPECT_FALSE(c.scene.stylesChanged());
    const auto shrunk = heights();
    EXPECT_EQ(shrunk[0], shrunk[1]);
    EXPECT_LT(shrunk[1], full);
    EXPECT_GT(shrunk[2], shrunk[1]);  // another style keeps its size
}

// Once the narrow label has shown, what it does next never moves the wide
// label's text by a pixel, however often it goes back and forth.
TEST(SceneCaption, AStyleKeepsItsSizeWhileAnotherLabelOfItBlinksHidesOrChanges) {
    const std::pair<const char*, std::function<void(Control&, bool)>> blinks[] = {
        {"shows and hides", [](Control& l, bool on) { l.visible = on; }},
        {"caption blinks", [](Control& l, bool on) { l.caption = on ? "EZVOE" : ""; }},
        {"caption shortens", [](Control& l, bool on) { l.caption = on ? "EZVOE" : "E"; }},
        {"hidden, caption changes", [](Control& l, bool on) {
             l.visible = false;
             l.caption = on ? "EZVOE" : "E";
         }},
        {"font size blinks", [](Control& l, bool on) { l.fontSize = on ? 30 : 24; }},
        {"moves", [](Control& l, bool on) { l.left = on ? 0 : 3000; }},
    };
    for (const auto& [what, blink] : blinks) {
        SCOPED_TRACE(what);
        Captions c(styleWindow());
        narrow(c);
        c.draw();
        const auto wide = c.rows(100, 49);
        for (int i = 0; i < 4; ++i) {
            blink(c.form["Narrow"], i % 2 == 1);
            EXPECT_FALSE(c.scene.stylesChanged());
            c.draw();
            EXPECT_TRUE(c.rows(100, 49) == wide) << "moved after " << i + 1 << " changes";
        }
    }
}

// A label of the style shown on another screen, never with the wide one,
// leaves the wide one's size as it is; shown with it once, both take one size.
TEST(SceneCaption, WordsOfAnotherScreenLeaveAStylesSizeOnThisOne) {
    const art::Argb orange = colourOf(0x80FF);
    Design d = styleWindow();
    d.controls[0].visible = false;
    Captions c(std::move(d));
    narrow(c);
    c.draw();
    const auto wide = c.rows(100, 49);
    const int full = c.inkHeight(100, 49, orange);

    c.form["Wide"].visible = false;  // the other screen
    c.form["Narrow"].visible = true;
    c.draw();
    EXPECT_LT(c.inkHeight(0, 49, orange), full);
    c.form["Wide"].visible = true;  // back
    c.form["Narrow"].visible = false;
    EXPECT_FALSE(c.scene.stylesChanged());
    c.draw();
    EXPECT_TRUE(c.rows(100, 49) == wide);

    c.form["Narrow"].visible = true;  // together
    EXPECT_TRUE(c.scene.stylesChanged());
    c.draw();
    EXPECT_EQ(c.inkHeight(0, 49, orange), c.inkHeight(100, 49, orange));
    EXPECT_LT(c.inkHeight(100, 49, orange), full);
}

TEST_F(SceneFixture, MenuBarOpensItsTitleAndClicksItsEntry) {
    int clicks = 0;
    form.on("mnuQuit", Event::Click, [&](EventArgs&) { ++clicks; });
    MenuBar bar(form, fonts);
    ASSERT_EQ(bar.height(), MenuBar::kBarHeight);
    EXPECT_TRUE(bar.mouseDown(10, 8, 640));
    EXPECT_TRUE(bar.isOpen());
    EXPECT_TRUE(bar.mouseDown(30, MenuBar::kBarHeight + 10, 640));
    EXPECT_FALSE(bar.isOpen());
    EXPECT_EQ(clicks, 1);

    // Alt and the access key open it; the entry's access key picks it.
    EXPECT_TRUE(bar.key(SDLK_f, true));
    EXPECT_TRUE(bar.key(SDLK_k, false));
    EXPECT_EQ(clicks, 2);

    // A hidden entry is neither drawn nor chosen.
    form["mnuQuit"].visible = false;
    bar.key(SDLK_f, true);
    bar.key(SDLK_k, false);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace frame::sdl
