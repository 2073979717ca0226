// A driven Ambrelo window whose first round hides its carrots under a known
// layout, and the pupil's moves: finding carrots, missing on empty cells.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/gridsearch/ambrelo/ambrelo.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::ambrelo::testing {

// The draw of layout 2, whose carrots lie under the top row less its last cell.
constexpr float kTopRowDraw = 0.15f;
inline const std::vector<std::string> kTopRowCarrots{"Label6", "Label7", "Label8", "Label9"};

// The program of any edition, its first round to be drawn with `draw`.
inline frame::ProgramFactory ambreloOf(const Edition& edition, float draw = kTopRowDraw) {
    return [edition, draw](frame::Platform& platform) -> std::unique_ptr<frame::Program> {
        auto program = std::make_unique<Ambrelo>(platform, edition);
        program->form().random().script({draw});
        return program;
    };
}

struct AmbreloTest : ::testing::Test {
    frame::testing::Driver d{ambreloOf(kAmbreloEdition)};

    Ambrelo& game() { return static_cast<Ambrelo&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // Carrots of the top-row layout, found in order up to the n-th.
    void find(int n) {
        for (int k = 0; k < n; ++k) d.click(kTopRowCarrots[k]);
    }
    // Misses on an empty cell of the top-row layout (`Label10`, miss code 6).
    void miss(int times, const std::string& cell = "Label10") {
        for (int k = 0; k < times; ++k) d.click(cell);
    }
    std::vector<std::string> visibleAnimals() {
        std::vector<std::string> shown;
        for (int k = 5; k <= 12; ++k)
            if (d.visible("Image" + std::to_string(k))) shown.push_back("Image" + std::to_string(k));
        return shown;
    }
};

}  // namespace games::ambrelo::testing
