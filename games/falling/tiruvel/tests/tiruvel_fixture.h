// A Tiruvel window on the test driver, and the pupil: the machine's buttons
// and a player who moves the machine under whichever bag is about to land.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games::tiruvel::testing {

using frame::testing::Driver;

inline const std::array<const char*, 4> kBags{"Image9", "Image12", "Image13", "Image14"};
inline const std::array<const char*, 4> kMachines{"Image10", "Image16", "Image17", "Image19"};
constexpr int kStartLeft = 4320;

inline int count(Driver& d) { return std::stoi(d.caption("Label2")); }

// Where one click of a button puts a machine standing at `left`.
inline int afterLeftClick(int left) { return left >= 1680 ? left - 1500 : 1679; }
inline int afterRightClick(int left) { return left > 6620 ? 6619 : left + 1500; }
inline bool catches(int machineLeft, int bagLeft) { return machineLeft - 110 <= bagLeft && bagLeft <= machineLeft + 2200; }

// The fewest button clicks ("Label1" left, "Label3" right) that bring the
// machine from `from` to a place that catches a bag at `bagLeft`.
inline std::vector<const char*> clicksToCatch(int from, int bagLeft) {
    std::map<int, std::vector<const char*>> seen{{from, {}}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int left = queue.front();
        queue.pop_front();
        if (catches(left, bagLeft)) return seen[left];
        for (auto [button, next] : {std::pair{"Label1", afterLeftClick(left)}, std::pair{"Label3", afterRightClick(left)}}) {
            if (seen.count(next)) continue;
            seen[next] = seen[left];
            seen[next].push_back(button);
            queue.push_back(next);
        }
    }
    return {};
}

// Every later column draw gives 6500, which one place of the machine catches
// together with bag 3's first column (5000) and another with bag 4's (7000).
inline void drawColumn6500(Driver& d) { d.random(std::vector<float>(400, 0.85f)); }

inline void bringMachineOver(Driver& d, int bagLeft) {
    for (const char* button : clicksToCatch(d["Image10"].left, bagLeft)) d.click(button);
}

// The pupil plays on in steps of 100 ms, keeping the machine under the bag
// that lands next, until `done` holds or `limitMs` has passed. Every interval
// of the game and every start of a bag's timer fall on those steps, so each
// bag's next tick is its last one plus its interval. Two bags landing in one
// step where no place catches both fail the test.
inline void playUntil(Driver& d, const std::function<bool()>& done, long long limitMs = 200000) {
    const long long end = d.form().now() + limitMs;
    std::array<long long, 4> lastTick{};
    std::array<int, 4> lastTop{};
    std::array<bool, 4> running{};
    while (!done() && d.form().now() < end) {
        const long long now = d.form().now();
        long long soonest = -1;
        std::vector<int> landing;
        for (int bag = 0; bag < 4; ++bag) {
            const frame::Control& timer = d["Timer" + std::to_string(bag + 1)];
            const int top = d[kBags[bag]].top;
            if (timer.enabled() && (!running[bag] || top != lastTop[bag])) lastTick[bag] = now;
            running[bag] = timer.enabled();
            lastTop[bag] = top;
            if (!running[bag] || top != 4800) continue;
            const long long due = lastTick[bag] + timer.interval();
            if (soonest < 0 || due < soonest) {
                soonest = due;
                landing.clear();
            }
            if (due == soonest) landing.push_back(d[kBags[bag]].left);
        }
        if (!landing.empty()) {
            bringMachineOver(d, landing.front());
            for (int left : landing)
                if (!catches(d["Image10"].left, left)) ADD_FAILURE() << "two bags land apart at " << soonest;
        }
        d.advance(100);
    }
}

struct TiruvelTest : ::testing::Test {
    Driver d = Driver::of<Tiruvel>();
};

}  // namespace games::tiruvel::testing
