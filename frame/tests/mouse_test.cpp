#include <gtest/gtest.h>

#include "event_log.h"

namespace frame::test {
namespace {

// Overlapping controls: A above B (earlier in the design), an empty
// transparent zone over a picture, a line and a shape over a label, a text
// box listed after a label it overlaps, and a frame with a child.
Design layout() {
    Design d;
    d.controls.push_back(label("A").at(0, 0, 1500, 1500).withCaption("A"));
    d.controls.push_back(label("B").at(750, 750, 1500, 1500).withCaption("B"));
    d.controls.push_back(label("Zone").at(3000, 0, 1500, 1500).transparent());
    d.controls.push_back(image("Picture").at(3000, 0, 3000, 1500));
    d.controls.push_back(line("Line1").ends(0, 3000, 3000, 3000));
    d.controls.push_back(shapeCtl("Shape1").at(0, 2900, 3000, 600));
    d.controls.push_back(label("UnderShape").at(0, 2900, 3000, 600));
    d.controls.push_back(label("Covered").at(6000, 0, 1500, 1500));
    d.controls.push_back(textBox("Box").at(6000, 0, 1500, 1500));
    d.controls.push_back(frameBox("Holder").at(0, 4500, 3000, 1500));
    d.controls.push_back(label("Child").in("Holder").at(150, 150, 750, 750));
    d.controls.push_back(label("Off").at(7500, 4500, 1500, 1500).hidden());
    d.controls.push_back(label("Dim").at(7500, 6000, 1500, 1200).disabled());
    return d;
}

TEST(HitTest, TopmostShownEnabledControlTakesThePointer) {
    LoggedForm f(layout());
    struct Case { int x, y; const char* expected; };
    const Case cases[] = {
        {100, 100, "A"},            // only A
        {1000, 1000, "A"},          // A lies on B
        {2000, 2000, "B"},          // only B
        {3100, 100, "Zone"},        // empty transparent label swallows the click over the picture
        {5000, 100, "Picture"},
        {100, 3000, "UnderShape"},  // lines and shapes never take the pointer
        {6100, 100, "Box"},         // windowed controls lie above labels listed before them
        {300, 4700, "Child"},       // frame children are placed relative to the frame
        {2500, 5500, "Holder"},
        {7600, 4600, nullptr},      // invisible: the background
        {7600, 6100, nullptr},      // disabled: the background
        {9000, 3000, nullptr},
    };
    for (const auto& c : cases) {
        Control* hit = f.form.hitTest(c.x, c.y);
        EXPECT_EQ(hit ? hit->name() : std::string("(background)"), c.expected ? c.expected : "(background)")
            << "at " << c.x << "," << c.y;
    }
}

TEST(HitTest, HidingAFrameHidesItsChildren) {
    LoggedForm f(layout());
    f.form["Holder"].visible = false;
    EXPECT_EQ(f.form.hitTest(300, 4700), nullptr);
    EXPECT_FALSE(f.form.shown(f.form["Child"]));
}

TEST(Click, NeedsPressAndReleaseOverTheSameControl) {
    LoggedForm f(layout());
    f.logEvents("A", {Event::Click});
    f.logEvents("B", {Event::Click});
    f.logWindow({Event::Click});
    f.form.load();
    f.click(100, 100);
    f.form.mouseDown(100, 100);
    f.form.mouseUp(2000, 2000);  // released over B: nothing
    f.form.advanceTo(5000);
    f.click(9000, 3000);         // background
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.Click", "window.Click"}));
}

TEST(Click, SecondClickWithinHalfASecondIsADoubleClick) {
    LoggedForm f(layout());
    f.logEvents("A", {Event::Click, Event::DblClick});
    f.logEvents("B", {Event::Click});
    f.form.load();
    f.click(100, 100);
    f.form.advanceTo(500);
    f.click(100, 100);  // within 500 ms: DblClick
    f.click(100, 100);  // a third click starts again
    f.form.advanceTo(1200);
    f.click(100, 100);  // 700 ms later: a plain click
    f.form.advanceTo(1300);
    f.click(2000, 2000);  // another control: a plain click
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.Click", "A.DblClick", "A.Click", "A.Click", "B.Click"}));
}

// Controls whose Click hides them, over what a second press then meets: a
// label over a label and over the background, a button over a button and
// over a label, a label in a frame; two labels of their own, and a card.
Design doubleClickLayout() {
    Design d;
    d.controls.push_back(label("Hider").at(0, 0, 1500, 1500));
    d.controls.push_back(label("Beneath").at(0, 0, 1500, 1500));
    d.controls.push_back(label("Twice").at(3000, 0, 1500, 1500));
    d.controls.push_back(label("Once").at(6000, 0, 1500, 1500));
    d.controls.push_back(button("HidingButton").at(0, 3000, 1500, 1500));
    d.controls.push_back(button("ButtonBeneath").at(0, 3000, 1500, 1500));
    d.controls.push_back(button("ButtonOverLabel").at(3000, 3000, 1500, 1500));
    d.controls.push_back(label("UnderButton").at(3000, 3000, 1500, 1500));
    d.controls.push_back(frameBox("Holder").at(6000, 3000, 3000, 1500));
    d.controls.push_back(label("Inner").in("Holder").at(0, 0, 1500, 1500));
    d.controls.push_back(label("Card").at(0, 5000, 1500, 1500).draggable());
    d.controls.push_back(label("Alone").at(3000, 5000, 1500, 1500));
    return d;
}

// The second press of a double click, within 500 ms and 4 pixels (60 twips)
// of the first, is a double click of the windowless control it lands on,
// whichever control the first click hid: never a click there. A windowed
// control takes it only when the first press was in it.
TEST(DoubleClick, SecondPressWithinTimeAndDistanceIsNeverAClick) {
    struct Case {
        const char* name;
        int x, y;           // the first press
        long long after;    // ms to the second press
        int dx, dy;         // its offset, in twips
        bool beneathDbl;    // Beneath has a DblClick handler
        std::vector<std::string> expected;
    };
    const std::vector<std::string> twice{"Twice.Click", "Twice.DblClick"};
    const std::vector<std::string> twoClicks{"Twice.Click", "Twice.Click"};
    const Case cases[] = {
        {"same control at once", 3700, 700, 0, 0, 0, false, twice},
        {"same control, 499 ms", 3700, 700, 499, 0, 0, false, twice},
        {"same control, 500 ms", 3700, 700, 500, 0, 0, false, twice},
        {"same control, 501 ms", 3700, 700, 501, 0, 0, false, twoClicks},
        {"same control, 4 px right", 3700, 700, 100, 60, 0, false, twice},
        {"same control, 5 px right", 3700, 700, 100, 75, 0, false, twoClicks},
        {"same control, 4 px up", 3700, 700, 100, 0, -60, false, twice},
        {"same control, 5 px up", 3700, 700, 100, 0, -75, false, twoClicks},
        {"same control, 4 px both ways", 3700, 700, 100, -60, 60, false, twice},
        {"same control without DblClick", 6700, 700, 100, 0, 0, false, {"Once.Click"}},
        {"other control beneath, with DblClick", 700, 700, 100, 0, 0, true, {"Hider.Click", "Beneath.DblClick"}},
        {"other control beneath, without DblClick", 700, 700, 100, 0, 0, false, {"Hider.Click"}},
        {"other control beneath, 500 ms", 700, 700, 500, 0, 0, false, {"Hider.Click"}},
        {"other control beneath, 501 ms", 700, 700, 501, 0, 0, false, {"Hider.Click", "Beneath.Click"}},
        {"other control beneath, 4 px", 700, 700, 100, 60, -60, false, {"Hider.Click"}},
        {"other control beneath, 5 px", 700, 700, 100, 0, 75, false, {"Hider.Click", "Beneath.Click"}},
        {"the background beneath", 3700, 5700, 100, 0, 0, false, {"Alone.Click"}},
        {"a label under a button", 3700, 3700, 100, 0, 0, false, {"ButtonOverLabel.Click"}},
        {"a frame under what it holds", 6700, 3700, 100, 0, 0, false, {"Inner.Click"}},
        // Another window: the platform pairs no presses across windows.
        {"a button under a button", 700, 3700, 100, 0, 0, false, {"HidingButton.Click", "ButtonBeneath.Click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedForm f(doubleClickLayout());
        for (const char* hides : {"Hider", "HidingButton", "ButtonOverLabel", "Inner", "Alone"})
            f.form.on(hides, Event::Click, [&f, hides](EventArgs&) {
                f.log.push_back(std::string(hides) + ".Click");
                f.form[hides].visible = false;
            });
        f.logEvents("Beneath", {Event::Click});
        if (c.beneathDbl) f.logEvents("Beneath", {Event::DblClick});
        f.logEvents("Twice", {Event::Click, Event::DblClick});
        for (const char* n : {"Once", "ButtonBeneath", "UnderButton", "Holder"}) f.logEvents(n, {Event::Click});
        f.logWindow({Event::Click});
        f.form.load();
        f.form.advanceTo(1000);
        f.click(c.x, c.y);
        f.form.advanceTo(1000 + c.after);
        f.click(c.x + c.dx, c.y + c.dy);
        EXPECT_EQ(f.log, c.expected);
    }
}

// After a double click a third press starts a new pair; a press on a
// draggable control starts its drag, second press or not; the second press
// acts as it goes down, whatever its release meets.
TEST(DoubleClick, ThirdPressDragsAndReleases) {
    LoggedForm f(doubleClickLayout());
    f.logEvents("Twice", {Event::Click, Event::DblClick});
    f.logEvents("Once", {Event::Click});
    f.logEvents("Card", {Event::DragOver, Event::DragDrop});
    f.form.load();
    for (int press = 0; press < 5; ++press) {
        f.form.advanceTo(1000 + 100 * press);
        f.click(3700, 700);
    }
    EXPECT_EQ(f.log, (std::vector<std::string>{"Twice.Click", "Twice.DblClick", "Twice.Click", "Twice.DblClick",
                                               "Twice.Click"}));
    f.log.clear();
    f.form.advanceTo(5000);
    f.click(700, 5700);
    f.click(700, 5700);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Card.DragOver:enter", "Card.DragDrop", "Card.DragOver:enter",
                                               "Card.DragDrop"}));
    f.log.clear();
    f.form.advanceTo(8000);
    f.click(3700, 700);
    f.form.mouseDown(3700, 700);
    f.form.mouseUp(6700, 700);  // released over Once
    f.click(6700, 700);         // far from the first press: a click
    EXPECT_EQ(f.log, (std::vector<std::string>{"Twice.Click", "Twice.DblClick", "Once.Click"}));
}

TEST(MouseMove, ControlsAndBackgroundButNotBetweenNeighbours) {
    LoggedForm f(layout());
    f.logEvents("A", {Event::MouseMove});
    f.logEvents("B", {Event::MouseMove});
    f.logWindow({Event::MouseMove});
    f.form.load();
    f.form.mouseMove(100, 100);
    f.form.mouseMove(2000, 2000);  // straight onto the neighbour: no window event
    f.form.mouseMove(9000, 3000);
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.MouseMove", "B.MouseMove", "window.MouseMove"}));
}

Design dragLayout() {
    Design d;
    d.controls.push_back(label("Card").at(0, 0, 1000, 1000).draggable());
    d.controls.push_back(label("SlotA").at(2000, 0, 1000, 1000));
    d.controls.push_back(label("SlotB").at(3000, 0, 1000, 1000));
    d.controls.push_back(label("Plain").at(5000, 0, 1000, 1000));  // no DragDrop handler
    return d;
}

struct DragCase {
    const char* name;
    std::vector<std::pair<int, int>> path;  // after the press at (500, 500)
    std::pair<int, int> release;
    std::vector<std::string> expected;
    const char* lost;
};

TEST(Drag, EventSequences) {
    const DragCase cases[] = {
        {"onto a slot", {{2500, 500}}, {2500, 500},
         {"Card.DragOver:enter", "Card.DragOver:leave", "SlotA.DragOver:enter", "SlotA.DragDrop"}, ""},
        {"across two slots", {{2500, 500}, {2600, 500}, {3500, 500}}, {3500, 500},
         {"Card.DragOver:enter", "Card.DragOver:leave", "SlotA.DragOver:enter", "SlotA.DragOver:over",
          "SlotA.DragOver:leave", "SlotB.DragOver:enter", "SlotB.DragDrop"}, ""},
        {"press and release in place", {}, {500, 500}, {"Card.DragOver:enter", "Card.DragDrop"}, ""},
        {"released over the background", {{8000, 5000}}, {8000, 5000},
         {"Card.DragOver:enter", "Card.DragOver:leave"}, "Card"},
        {"released over a control without DragDrop", {{5500, 500}}, {5500, 500},
         {"Card.DragOver:enter", "Card.DragOver:leave"}, "Card"},
        {"pointer jumps to the release point", {}, {2500, 500},
         {"Card.DragOver:enter", "Card.DragOver:leave", "SlotA.DragOver:enter", "SlotA.DragDrop"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedForm f(dragLayout());
        for (const char* n : {"Card", "SlotA", "SlotB"})
            f.logEvents(n, {Event::DragOver, Event::DragDrop, Event::Click, Event::MouseMove});
        f.logEvents("Plain", {Event::Click});
        std::string lost;
        f.form.onDropLost([&](Control& source) { lost = source.name(); });
        f.form.load();
        f.form.mouseDown(500, 500);
        for (auto [x, y] : c.path) f.form.mouseMove(x, y);
        f.form.mouseUp(c.release.first, c.release.second);
        EXPECT_EQ(f.log, c.expected);
        EXPECT_EQ(lost, c.lost);
        EXPECT_FALSE(f.form.dragging());
    }
}

TEST(Drag, DragModeChangeDoesNotEndTheDragInProgress) {
    LoggedForm f(dragLayout());
    f.form.on("Card", Event::DragOver, [&](EventArgs&) { f.form["Card"].dragMode = 0; });
    f.logEvents("SlotA", {Event::DragDrop});
    f.form.load();
    f.form.mouseDown(500, 500);
    f.form.mouseMove(2500, 500);
    f.form.mouseUp(2500, 500);
    EXPECT_EQ(f.log, (std::vector<std::string>{"SlotA.DragDrop"}));
    f.form.mouseDown(500, 500);  // now an ordinary control: no drag
    EXPECT_FALSE(f.form.dragging());
}

TEST(Drag, DropReportsTheDraggedControl) {
    LoggedForm f(dragLayout());
    std::string source;
    f.form.on("SlotA", Event::DragDrop, [&](EventArgs& a) { source = a.source->name(); });
    f.form.load();
    f.form.mouseDown(500, 500);
    f.form.mouseUp(2500, 500);
    EXPECT_EQ(source, "Card");
}

// The second press of a double click whose first click ended a program
// started here, or started this one, goes nowhere: no click, no drag, and
// its release is no click either; the double-click time after that first
// click, and only that, is held.
TEST(Click, PressesWithinTheDoubleClickTimeOfAClickInAnotherProgramGoNowhere) {
    struct Case {
        const char* name;
        long long startedAgo;  // < 0: the window of a program started here has just gone
        long long pressAfter;
        bool clicks;
    };
    const Case cases[] = {
        {"started program gone, 60 ms", -1, 60, false},
        {"started program gone, 500 ms", -1, 500, false},
        {"started program gone, 501 ms", -1, 501, true},
        {"started by a click 100 ms ago, 300 ms", 100, 300, false},
        {"started by a click 100 ms ago, 401 ms", 100, 401, true},
        {"started by a click 600 ms ago, at once", 600, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedForm f(dragLayout());
        f.logEvents("Plain", {Event::Click, Event::DblClick});
        f.logEvents("Card", {Event::DragOver, Event::Click});
        f.form.load();
        f.form.advanceTo(1000);
        if (c.startedAgo < 0)
            f.form.startedProgramGone();
        else
            f.form.startedByClick(c.startedAgo);
        f.form.advanceTo(1000 + c.pressAfter);
        f.click(5500, 500);
        f.click(500, 500);
        const std::vector<std::string> clicked{"Plain.Click", "Card.DragOver:enter"};
        EXPECT_EQ(f.log, c.clicks ? clicked : std::vector<std::string>{});
        EXPECT_FALSE(f.form.dragging());
    }
}

// The quit control of a program that starts others is held longer after a
// started program's window went: a slow double click on that program's quit
// control, lying over this one, must not end this one too.
TEST(Click, TheQuitControlIsHeldLongerOnceAStartedProgramWent) {
    struct Case {
        const char* name;
        const char* control;
        long long startedAgo;  // < 0: the window of a program started here has just gone
        long long pressAfter;
        bool clicks;
    };
    const Case cases[] = {
        {"quit control, 501 ms after", "SlotA", -1, 501, false},
        {"quit control, 900 ms after", "SlotA", -1, 900, false},
        {"quit control, 1500 ms after", "SlotA", -1, 1500, false},
        {"quit control, 1501 ms after", "SlotA", -1, 1501, true},
        {"another control, 501 ms after", "Plain", -1, 501, true},
        {"quit control of a program started by a click, 401 ms after", "SlotA", 100, 401, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedForm f(dragLayout());
        f.logEvents(c.control, {Event::Click});
        f.form.setQuitControl("SlotA");
        f.form.load();
        f.form.advanceTo(1000);
        if (c.startedAgo < 0)
            f.form.startedProgramGone();
        else
            f.form.startedByClick(c.startedAgo);
        f.form.advanceTo(1000 + c.pressAfter);
        const int x = f.form[c.control].left + 500;
        f.click(x, 500);
        EXPECT_EQ(f.log, c.clicks ? std::vector<std::string>{std::string(c.control) + ".Click"}
                                  : std::vector<std::string>{});
    }
}

TEST(End, StopsTheRunningHandlerAndEveryLaterEvent) {
    LoggedForm f(layout());
    f.form.on("A", Event::Click, [&](EventArgs&) {
        f.log.push_back("before");
        f.form.end();
        f.log.push_back("after");
    });
    f.logEvents("B", {Event::Click});
    f.form.load();
    f.click(100, 100);
    f.click(2000, 2000);
    EXPECT_TRUE(f.form.ended());
    EXPECT_EQ(f.log, (std::vector<std::string>{"before"}));
}

}  // namespace
}  // namespace frame::test
