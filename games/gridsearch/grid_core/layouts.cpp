/*
 * Keeps the table of hiding layouts and picks one by a weighted random draw. The draw yields a
 * layout number counted from 1, so the order of the table decides which layout gets which share of
 * the draws.
 */
#include "frame/random.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::gridsearch {

const std::array<Layout, 11>& hidingLayouts() {
    static const std::array<Layout, 11> layouts{{
        {"Label16", "Label26", "Label31", "Label8"},
        {"Label6", "Label7", "Label8", "Label9"},
        {"Label26", "Label11", "Label13", "Label19"},
        {"Label14", "Label15", "Label22", "Label7"},
        {"Label6", "Label13", "Label8", "Label19"},
        {"Label8", "Label24", "Label14", "Label29"},
        {"Label23", "Label7", "Label19", "Label17"},
        {"Label14", "Label7", "Label18", "Label11"},
        {"Label16", "Label27", "Label8", "Label12"},
        {"Label9", "Label15", "Label19", "Label31"},
        {"Label6", "Label19", "Label25", "Label31"},
    }};
    return layouts;
}

void emplacement(frame::Form& form) {
    // A draw of 0.25 gives layout 3, read at index 2: `Label26`, `Label11`, `Label13` and
    // `Label19`.
    const int layout = frame::tirage(form, frame::tenStepsLastSplit());
    if (layout < 1) return;  // r is always below the last threshold, 1
    const std::string hidden = "1";
    // Only the caption changes, so after `resetCells` the "1" stays white on white. Nothing is
    // erased here: an item left from an earlier layout would remain beside the new four.
    for (const char* cell : hidingLayouts()[static_cast<std::size_t>(layout - 1)]) form[cell].caption = hidden;
}

}  // namespace games::gridsearch
