// Every property that decides how a control is drawn brings a redraw of that
// control when a handler changes it.
#include <gtest/gtest.h>

#include <functional>

#include "frame/sdl/damage.h"
#include "frame/sdl/draw_basics.h"
#include "frame/testing/fake_platform.h"

namespace frame::sdl {
namespace {

// The labels lie well apart, so a redraw that took in both would give a larger rectangle than the
// first one's and fail the comparison.
Design window() {
    Design d;
    d.controls.push_back(label("Target").withCaption("Kuitaad").at(1500, 1500, 1500, 450));
    d.controls.push_back(label("Other").withCaption("Ya").at(6000, 4500, 1500, 450));
    return d;
}

// The form is built on the platform and the damage on the form, so these members must stay in this
// order.
struct DamageFixture : ::testing::Test {
    testing::FakePlatform platform;
    Form form{window(), platform};
    Damage damage{form};
    const SDL_Rect all{0, 0, 640, 480};

    // As a handler would: the change comes with a dispatched event.
    SDL_Rect afterHandler(const std::function<void(Control&)>& edit) {
        // The handler stays with the form after this function returns, so it holds its own copy of
        // the edit.
        form.onWindow(Event::KeyUp, [this, edit](EventArgs&) { edit(form["Target"]); });
        form.keyUp(65);
        return damage.collect(all);
    }
};

// The cases share one form and no edit is undone, so each starts with the earlier ones in place. A
// new case must set a value the label does not already have, or there is no change to find.
TEST_F(DamageFixture, EachDrawnPropertyRedrawsItsControlAndNothingElse) {
    const struct {
        const char* property;
        std::function<void(Control&)> edit;
    } cases[] = {
        {"caption", [](Control& c) { c.caption = "Pas"; }},
        {"text", [](Control& c) { c.text = "x"; }},
        {"caret", [](Control& c) { c.caret = 1; }},
        {"foreColor", [](Control& c) { c.foreColor = 0xFF; }},
        {"backColor", [](Control& c) { c.backColor = 0xFF; }},
        {"backStyle", [](Control& c) { c.backStyle = 0; }},
        {"borderStyle", [](Control& c) { c.borderStyle = 1; }},
        {"alignment", [](Control& c) { c.alignment = 1; }},
        {"fontName", [](Control& c) { c.fontName = "Arial"; }},
        {"fontSize", [](Control& c) { c.fontSize = 9.75; }},
        {"fontBold", [](Control& c) { c.fontBold = true; }},
        {"fontItalic", [](Control& c) { c.fontItalic = true; }},
        {"fontUnderline", [](Control& c) { c.fontUnderline = true; }},
        {"picture", [](Control& c) { c.picture = Picture::design("arrows", 29, 77); }},
        {"stretch", [](Control& c) { c.stretch = true; }},
        {"multiLine", [](Control& c) { c.multiLine = true; }},
        {"line ends", [](Control& c) { c.x2 = 900; }},
        {"borderColor", [](Control& c) { c.borderColor = 0xFF; }},
        {"borderWidth", [](Control& c) { c.borderWidth = 3; }},
        {"shape", [](Control& c) { c.shape = ShapeKind::Oval; }},
        {"fillStyle", [](Control& c) { c.fillStyle = 0; }},
        {"fillColor", [](Control& c) { c.fillColor = 0xFF; }},
        {"driveEntries", [](Control& c) { c.driveEntries = {"d:"}; }},
        {"enabled", [](Control& c) { c.setEnabled(false); }},
    };
    // Taken once for all cases: no edit is expected to move or resize the label's rectangle, not
    // even the one that sets x2.
    const SDL_Rect target = pixelsOf(form.absoluteRect(form["Target"]));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.property);
        // Marks everything for redraw and collects it at once, so that what the next collect()
        // returns comes from this case's edit alone.
        damage.invalidate();
        damage.collect(all);
        const SDL_Rect changed = afterHandler(k.edit);
        EXPECT_TRUE(SDL_RectEquals(&changed, &target));
        // The same event with an empty edit must bring no redraw, which shows that the first
        // collect() used the change up.
        EXPECT_TRUE(isEmpty(afterHandler([](Control&) {})));  // drawn once, then settled
    }
}

TEST_F(DamageFixture, AWindowChangeRedrawsEverything) {
    // Takes what is waiting from the start, so that the full area below can only come from the new
    // window picture.
    damage.collect(all);
    form.onWindow(Event::KeyUp, [this](EventArgs&) { form.window().picture = Picture::design("rings", 640, 480); });
    form.keyUp(65);
    const SDL_Rect changed = damage.collect(all);
    EXPECT_TRUE(SDL_RectEquals(&changed, &all));
}

}  // namespace
}  // namespace frame::sdl
