/*
 * Runs timers on a form whose clock the test moves by hand. Handlers are registered first, load
 * starts the form, and advanceTo takes it to an absolute time in milliseconds, delivering the
 * ticks due on the way. The log of ticks is then compared with the expected one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "event_log.h"

namespace frame::test {
namespace {

Design timers() {
    // T1 starts out running, T2 stopped, and Zero enabled but with an interval of 0.
    Design d;
    d.controls.push_back(timer("T1", 100));
    d.controls.push_back(timer("T2", 100).stopped());
    d.controls.push_back(timer("Zero", 0));
    return d;
}

struct TimerCase {
    const char* name;
    // Runs after load, with the clock still at 0, so the times in the cases count from creation.
    std::function<void(Form&)> script;
    std::vector<std::string> expected;
};

// Each case logs "<timer>@<ms>" for every tick.
TEST(Timers, Rules) {
    // A restart puts the next tick a full interval after the change: T1 switched off and on at 50
    // ticks at 150, and an interval of 300 set at 50 gives 350. Setting a value the timer already
    // has leaves its tick at 100.
    const TimerCase cases[] = {
        {"design-enabled timer counts from creation", [](Form& f) { f.advanceTo(350); },
         {"T1@100", "T1@200", "T1@300"}},
        {"enabling a stopped timer starts a full interval",
         [](Form& f) { f.advanceTo(50); f["T2"].setEnabled(true); f.advanceTo(260); },
         {"T1@100", "T2@150", "T1@200", "T2@250"}},
        {"enabling a running timer changes nothing",
         [](Form& f) { f.advanceTo(50); f["T1"].setEnabled(true); f.advanceTo(100); }, {"T1@100"}},
        {"disable then enable restarts",
         [](Form& f) { f.advanceTo(50); f["T1"].setEnabled(false); f["T1"].setEnabled(true); f.advanceTo(200); },
         {"T1@150"}},
        {"a different interval restarts",
         [](Form& f) { f.advanceTo(50); f["T1"].setInterval(300); f.advanceTo(400); }, {"T1@350"}},
        {"the same interval does not restart",
         [](Form& f) { f.advanceTo(50); f["T1"].setInterval(100); f.advanceTo(100); }, {"T1@100"}},
        {"interval 0 never ticks", [](Form& f) { f["T1"].setEnabled(false); f["Zero"].setEnabled(false);
                                                 // T1 is off and T2 was never started, so a tick in
                                                 // the log could only come from Zero.
                                                 f["Zero"].setEnabled(true); f.advanceTo(10000); }, {}},
        {"timers due together tick in design order",
         [](Form& f) { f["T2"].setEnabled(true); f.advanceTo(100); }, {"T1@100", "T2@100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case starts the clock and the timers afresh.
        LoggedForm f(timers());
        for (const char* n : {"T1", "T2", "Zero"})
            f.form.on(n, Event::Timer, [&f, n](EventArgs&) { f.log.push_back(std::string(n) + "@" + std::to_string(f.form.now())); });
        f.form.load();
        c.script(f.form);
        EXPECT_EQ(f.log, c.expected);
    }
}

TEST(Timers, OneShotDisablesItselfInItsOwnTick) {
    LoggedForm f(timers());
    // The handler's change must outlast the tick: the timer may not be scheduled again once its
    // handler returns.
    f.form.on("T1", Event::Timer, [&](EventArgs&) { f.log.push_back("tick"); f.form["T1"].setEnabled(false); });
    f.form.load();
    f.form.advanceTo(1000);
    EXPECT_EQ(f.log, (std::vector<std::string>{"tick"}));
    // T2 is stopped and Zero has no interval, so nothing else is due either.
    EXPECT_FALSE(f.form.nextDue().has_value());
}

TEST(Timers, DisabledAtLoadNeverTicks) {
    LoggedForm f(timers());
    // The load handler runs before the clock moves, so it cancels the tick due at 100.
    f.form.onWindow(Event::Load, [&](EventArgs&) { f.form["T1"].setEnabled(false); });
    f.logEvents("T1", {Event::Timer});
    f.form.load();
    f.form.advanceTo(1000);
    EXPECT_TRUE(f.log.empty());
}

TEST(Timers, RealClockDeliversAnOverdueTimerOnceSoTicksNeverPileUp) {
    LoggedForm f(timers());
    f.logEvents("T1", {Event::Timer});
    f.form.load();
    // With true as second argument the ticks missed since 100 shrink to one. The next is due a
    // full interval after the late delivery, 1050 + 100 = 1150, not at 1100.
    f.form.advanceTo(1050, true);  // a long stall
    EXPECT_EQ(f.log.size(), 1u);
    EXPECT_EQ(f.form.nextDue(), 1150);
}

TEST(Timers, NoTickAfterTheProgramEnds) {
    LoggedForm f(timers());
    // Ending inside the tick at 100 must also stop the advance already under way, which would
    // otherwise deliver ticks up to 1000.
    f.form.on("T1", Event::Timer, [&](EventArgs&) { f.log.push_back("tick"); f.form.end(); });
    f.form.load();
    f.form.advanceTo(1000);
    EXPECT_EQ(f.log.size(), 1u);
}

}  // namespace
}  // namespace frame::test
