// A double click never acts as two clicks: every program is played with its
// random stream, and at many moments on the way every shown control that
// has a Click handler and that the pointer reaches is double clicked in
// turn. The first click may hide its control or start a new screen; the
// second press, whatever it lands on, must not be a second Click. Prints,
// per program, the moments, the controls and the screens reached, and the
// double clicks that acted twice. TALVOREN_SWEEP_EVENTS sets the random
// events per program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/testing/driver.h"
#include "frame/testing/random_input.h"
#include "suite_programs.h"

namespace {

using frame::Control;
using frame::Event;
using frame::testing::Driver;
using frame::testing::Point;

constexpr int kEventsBetweenMoments = 10;
constexpr long long kWaitMs = 25000;

long eventsFromEnvironment() {
    const char* text = std::getenv("TALVOREN_SWEEP_EVENTS");
    char* end = nullptr;
    const long value = text ? std::strtol(text, &end, 10) : 0;
    return text && *text && *end == 0 && value > 0 ? value : 1200;
}

struct Sweep {
    int moments = 0;
    long doubleClicks = 0;
    std::set<std::string> controls;  // double clicked at least once
    std::set<std::string> screens;   // the clickable controls shown at a moment
    std::vector<std::string> faults;
};

// A control the pupil can click at its point: shown, with a Click handler,
// inside the window, on top there.
std::optional<Point> clickable(Driver& d, const Control& c) {
    if (!c.takesMouse() || !d.form().shown(c) || !c.enabled() || !d.form().handles(c, Event::Click))
        return std::nullopt;
    const Point p = d.pointOn(c.name());
    if (!d.clientArea().contains(p.x, p.y) || d.form().hitTest(p.x, p.y) != &c) return std::nullopt;
    return p;
}

// One moment: each control clickable now, and still clickable when its turn
// comes, double clicked, in a random order, with a gap of up to 400 ms
// between the clicks; the moment ends with the program. A control that
// ended the program once comes last, and only at every 40th moment, so that
// games get on to their later screens.
void doubleClickEverything(Driver& d, std::mt19937& rng, std::set<std::string>& enders, Sweep& sweep) {
    std::vector<std::string> names, last;
    std::string screen;
    const bool enderTurn = sweep.moments % 40 == 0;
    for (const Control& c : d.form().controls()) {
        if (!clickable(d, c)) continue;
        screen += c.name() + ' ';
        if (!enders.count(c.name()))
            names.push_back(c.name());
        else if (enderTurn)
            last.push_back(c.name());
    }
    // In an order of its own each time: which of two answers comes first
    // decides where a game goes.
    std::shuffle(names.begin(), names.end(), rng);
    names.insert(names.end(), last.begin(), last.end());
    sweep.screens.insert(screen);
    ++sweep.moments;
    for (const std::string& name : names) {
        const auto p = clickable(d, d[name]);
        if (!p) continue;
        const auto mark = d.clickMark();
        d.dblclickAt(*p, std::uniform_int_distribution<int>(0, 400)(rng));
        ++sweep.doubleClicks;
        sweep.controls.insert(name);
        const auto& taken = d.log().clicks;
        const auto clicks = std::count_if(taken.begin() + static_cast<std::ptrdiff_t>(mark), taken.end(),
                                          [](const frame::ClickRecord& r) { return !r.twice; });
        if (clicks > 1) {
            std::string acted;
            for (const std::string& c : d.clicksSince(mark)) acted += ' ' + c;
            sweep.faults.push_back(name + ":" + acted);
        }
        if (d.ended()) {
            enders.insert(name);
            return;
        }
        d.advance(600);  // the next double click pairs with nothing before it
    }
}

Sweep sweepProgram(const frame::ProgramFactory& make, std::mt19937 rng, long events) {
    Sweep sweep;
    std::set<std::string> enders;
    auto d = std::make_unique<Driver>(make);
    for (long n = 1; n <= events; ++n) {
        if (d->ended()) d = std::make_unique<Driver>(make);
        if (d->ended()) break;  // ends in its own Load
        // Aimed clicks keep off the controls known to end the program.
        frame::testing::randomEvent(d->form(), rng, [&enders](const Control& c) { return enders.count(c.name()) != 0; });
        if (n % kEventsBetweenMoments != 0 || d->ended()) continue;
        // Every fourth moment comes after the pupil has waited: timed tries
        // run out, animations and blinks reach their later steps.
        if (sweep.moments % 4 == 3) d->advance(kWaitMs);
        doubleClickEverything(*d, rng, enders, sweep);
    }
    return sweep;
}

TEST(DoubleClickSweep, NoDoubleClickActsAsTwoClicksInAnyProgram) {
    const long events = eventsFromEnvironment();
    std::cout << std::left << std::setw(12) << "program" << std::right << std::setw(9) << "moments" << std::setw(10)
              << "controls" << std::setw(9) << "screens" << std::setw(14) << "double clicks" << std::setw(12)
              << "acted twice" << '\n';
    long faults = 0;
    for (const auto& [name, make] : suitePrograms()) {
        SCOPED_TRACE(name);
        // Without media, every start says again which pictures are missing.
        std::streambuf* said = std::cerr.rdbuf(nullptr);
        const Sweep sweep = sweepProgram(make, frame::testing::randomStream(name, 7), events);
        std::cerr.rdbuf(said);
        std::cerr.clear();
        std::cout << std::left << std::setw(12) << name << std::right << std::setw(9) << sweep.moments
                  << std::setw(10) << sweep.controls.size() << std::setw(9) << sweep.screens.size() << std::setw(14)
                  << sweep.doubleClicks << std::setw(12) << sweep.faults.size() << '\n';
        for (std::size_t i = 0; i < sweep.faults.size() && i < 3; ++i)
            std::cout << "    acted twice on " << sweep.faults[i] << '\n';
        EXPECT_GT(sweep.moments, 0);
        faults += static_cast<long>(sweep.faults.size());
    }
    EXPECT_EQ(faults, 0) << "double clicks that acted as two clicks";
}

}  // namespace
