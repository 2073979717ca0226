// A driven Ferosal window whose rounds hide their food under known layouts,
// and the pupil's moves: choosing a scenario, finding, missing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/gridsearch/ferosal/ferosal.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::ferosal::testing {

// The draw of layout 2: the food lies under `Label6` to `Label9`, which this
// window places third, second, first and fourth in its top row.
constexpr float kTopRowDraw = 0.15f;
inline const std::vector<std::string> kFood{"Label6", "Label7", "Label8", "Label9"};
inline const std::string kEmptyCell = "Label20";

inline frame::ProgramFactory ferosalDrawing(float draw = kTopRowDraw) {
    return [draw](frame::Platform& platform) -> std::unique_ptr<frame::Program> {
        auto program = std::make_unique<Ferosal>(platform);
        program->form().random().script({draw});
        return program;
    };
}

struct FerosalTest : ::testing::Test {
    frame::testing::Driver d{ferosalDrawing()};

    Ferosal& game() { return static_cast<Ferosal&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // Scenario k's button, its new round drawn with layout 2 again.
    void choose(int scenario) {
        d.random({kTopRowDraw});
        d.click("Label" + std::to_string(42 + scenario));
    }
    void find(int n) {
        for (int k = 0; k < n; ++k) d.click(kFood[k]);
    }
    void miss(int times) {
        for (int k = 0; k < times; ++k) d.click(kEmptyCell);
    }
    // The marked button (outlined, blue, green digit) of each scenario.
    std::vector<bool> markedButtons() {
        std::vector<bool> marked;
        for (int k = 1; k <= 5; ++k) {
            const frame::Control& button = d["Label" + std::to_string(42 + k)];
            const bool on = button.borderStyle == 1 && button.backColor == 0xFF0000 && button.foreColor == 0xFF00;
            const bool off = button.borderStyle == 0 && button.backColor == 0x8000000F && button.foreColor == 0xFF0000;
            EXPECT_TRUE(on || off) << button.name();
            marked.push_back(on);
        }
        return marked;
    }
};

inline std::vector<bool> onlyMarked(int scenario) {
    std::vector<bool> marked(5, false);
    marked[scenario - 1] = true;
    return marked;
}

}  // namespace games::ferosal::testing
