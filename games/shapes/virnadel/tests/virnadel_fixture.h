// A driven Virnadel window and the pupil's moves: start a game with chosen
// draws, hit the shape, wait for the next one, win.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/shapes/virnadel/virnadel.h"

namespace games::virnadel::testing {

using frame::testing::Driver;

// Draw values well inside a bucket of the ten-step draws.
inline float bucket(int b) { return (b - 1) / 10.0f + 0.05f; }

// Draws of the family: each value falls in a bucket of that family.
constexpr float kDisk = 0.05f, kSquare = 0.15f, kTriangle = 0.25f, kRectangle = 0.35f;

// The pause between a hit and the next shape.
constexpr int kPauseMs = 5000;

// The images that show at the hits, with the sand.
inline const std::vector<std::string> kShownAtHits = {"Image2",  "Image35", "Image11", "Image16", "Image21", "Image3",
                                                      "Image24", "Image28", "Image4",  "Image6"};

// The file name of a path, without its folders.
inline std::string fileOf(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

struct Game {
    // Loaded by start(), once its draws are scripted.
    Driver d{frame::factoryOf<Virnadel>(), false};

    Virnadel& game() { return static_cast<Virnadel&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // The first shape's place is drawn before the family.
    void start(float place, float family) {
        d.random({place, family});
        d.load();
    }
    void hit() { d.click("Image5"); }
    void nextShape(float place) {
        d.random({place});
        d.advance(kPauseMs);
    }
    // From a new game, hits until shape `step` is on screen, each placed by bucket 1.
    void playTo(int step, float family = kDisk) {
        start(bucket(1), family);
        for (int n = 1; n < step; ++n) {
            hit();
            nextShape(bucket(1));
        }
    }
    // Every creature shown, the tenth shape on screen.
    void revealAll() { playTo(10); }
    void win() {
        revealAll();
        hit();
    }
    std::vector<std::string> filesSince(std::size_t mark, const std::string& image) {
        std::vector<std::string> files;
        for (const auto& path : d.picturesSince(mark, image)) files.push_back(fileOf(path));
        return files;
    }
    // "<image> <file>" for each load into one of the images, in order.
    std::vector<std::string> loadsSince(std::size_t mark, std::initializer_list<std::string> images) {
        std::vector<std::string> loads;
        const auto& pictures = d.log().pictures;
        for (std::size_t i = mark; i < pictures.size(); ++i)
            for (const auto& image : images)
                if (pictures[i].target == image) loads.push_back(image + " " + fileOf(pictures[i].path));
        return loads;
    }
};

struct VirnadelTest : ::testing::Test, Game {};

}  // namespace games::virnadel::testing
