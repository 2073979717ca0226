// A driven Kuvaldo window and the pupil's moves: choose a variant with a
// chosen layout, turn cards, answer, and find the pairs of the deal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/testing/driver.h"
#include "games/pairs/kuvaldo/kuvaldo.h"
#include "games/pairs/kuvaldo/places.h"

namespace games::kuvaldo::testing {

// A draw well inside the interval of layout k.
inline float drawFor(int layout) { return 0.05f * static_cast<float>(layout - 1) + 0.025f; }

constexpr long long kBlinkMs = 600;

// A window of its own and the pupil's hands on it.
struct Pupil {
    frame::testing::Driver d = frame::testing::Driver::of<Kuvaldo>();

    Kuvaldo& game() { return static_cast<Kuvaldo&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // "Choaz 1" or "Choaz 2", dealing the layout given.
    void choose(int variant, int layout = 1) {
        d.random({drawFor(layout)});
        d.click(variant == 1 ? "Label30" : "Label31");
    }
    void clickCard(int code) { d.click(backImage(code)); }
    void identical() { d.click("Image4"); }
    void different() { d.click("Image17"); }

    const std::string& letterOf(int code) { return caption(letterLabel(code)); }
    int partnerOf(int code) {
        for (int other = kFirstCard; other <= kLastCard; ++other)
            if (other != code && letterOf(other) == letterOf(code)) return other;
        return 0;
    }
    int notMatching(int code) {
        for (int other = kFirstCard; other <= kLastCard; ++other)
            if (letterOf(other) != letterOf(code)) return other;
        return 0;
    }
    // The eight pairs of the deal, each with its lower code first.
    std::vector<std::pair<int, int>> pairs() {
        std::vector<std::pair<int, int>> found;
        for (int code = kFirstCard; code <= kLastCard; ++code)
            if (partnerOf(code) > code) found.push_back({code, partnerOf(code)});
        return found;
    }

    bool faceUp(int code) { return d.visible(faceImage(code)); }
    bool faceDown(int code) { return !d.visible(faceImage(code)) && d.visible(backImage(code)); }
    bool vanished(int code) { return !d.visible(faceImage(code)) && !d.visible(backImage(code)); }

    // Both cards of every pair turned and rightly called identical.
    void findAllPairs() {
        for (auto [a, b] : pairs()) {
            clickCard(a);
            clickCard(b);
            identical();
        }
    }
};

struct KuvaldoTest : ::testing::Test, Pupil {};

}  // namespace games::kuvaldo::testing
