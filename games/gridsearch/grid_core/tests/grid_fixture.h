// A bare window holding only what the shared grid pieces touch: the 25 cells
// in label order, the two text lines, the language and number-word labels
// and a running timer, each cell counting its clicks in its own caption
// of a tally label.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::gridsearch::testing {

class BareGrid : public frame::Program {
public:
    explicit BareGrid(frame::Platform& platform) : Program(design(), platform) {
        for (const auto& cell : cellNames())
            on(cell, frame::Event::Click, [this] { frame::step(c("clicks")); });
    }

private:
    static frame::Design design() {
        frame::Design d;
        for (auto& cell : gridCells(kLabelOrderRows, 4080, 2160)) d.controls.push_back(std::move(cell));
        d.controls.push_back(frame::label("Label32").at(240, 1680, 3255, 975));
        d.controls.push_back(frame::label("Label33").at(240, 2760, 3630, 1335));
        d.controls.push_back(frame::stateLabel("Label34", "1"));
        d.controls.push_back(frame::label("Label35").withCaption("Label35").at(7440, 2400, 2055, 495));
        d.controls.push_back(frame::stateLabel("clicks", "0"));
        d.controls.push_back(frame::timer("Timer1", 400));
        return d;
    }
};

struct GridTest : ::testing::Test {
    frame::testing::Driver d{frame::factoryOf<BareGrid>()};
    frame::Form& form() { return d.form(); }
};

}  // namespace games::gridsearch::testing
