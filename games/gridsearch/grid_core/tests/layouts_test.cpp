// The eleven hiding layouts: which draw picks which layout, and that a layout
// writes "1" into its four cells and nowhere else.
#include <set>

#include "grid_fixture.h"

namespace games::gridsearch {
namespace {

using testing::GridTest;

struct Case {
    float r;
    std::set<std::string> cells;
};

// Draws inside each interval and at its edges as single-precision values:
// 0.1f lies just above 0.1, while 0.9f and 0.95f lie just below their thresholds.
const Case kCases[] = {
    {0.0f, {"Label16", "Label26", "Label31", "Label8"}},
    {0.05f, {"Label16", "Label26", "Label31", "Label8"}},
    {0.1f, {"Label6", "Label7", "Label8", "Label9"}},
    {0.25f, {"Label26", "Label11", "Label13", "Label19"}},
    {0.35f, {"Label14", "Label15", "Label22", "Label7"}},
    {0.45f, {"Label6", "Label13", "Label8", "Label19"}},
    {0.55f, {"Label8", "Label24", "Label14", "Label29"}},
    {0.65f, {"Label23", "Label7", "Label19", "Label17"}},
    {0.75f, {"Label14", "Label7", "Label18", "Label11"}},
    {0.85f, {"Label16", "Label27", "Label8", "Label12"}},
    {0.9f, {"Label16", "Label27", "Label8", "Label12"}},
    {0.92f, {"Label9", "Label15", "Label19", "Label31"}},
    {0.95f, {"Label9", "Label15", "Label19", "Label31"}},
    {0.96f, {"Label6", "Label19", "Label25", "Label31"}},
    {0.99999994f, {"Label6", "Label19", "Label25", "Label31"}},
};

TEST_F(GridTest, EachDrawHidesItsLayoutUnderExactlyFourCells) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.r);
        resetCells(form());
        d.random({c.r});
        emplacement(form());
        std::set<std::string> hidden;
        for (const auto& cell : cellNames()) {
            const std::string& caption = d.caption(cell);
            EXPECT_TRUE(caption == "0" || caption == "1") << cell << " reads " << caption;
            if (caption == "1") hidden.insert(cell);
        }
        EXPECT_EQ(hidden, c.cells);
    }
}

}  // namespace
}  // namespace games::gridsearch
