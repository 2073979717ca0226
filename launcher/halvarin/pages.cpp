#include "launcher/halvarin/pages.h"

namespace launcher {

const PageSetup* pageSetup(std::string_view number) {
    // "Kelc'hiad 3" is page "4": the bonus page took "3" first.
    static const PageSetup pages[] = {
        {"1", false, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {59, 60, 61, 62, 63, 64, 65, 66, 67, 68}, true},
        {"2", false, true, {1, 3, 4, 5, 6, 7, 8, 9}, {2}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {50, 52, 53, 54, 55, 56, 57, 58}, false},
        {"3", true, false, {1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}, {70, 71, 72, 73, 51}, false},
        {"4", false, true, {1}, {2, 3, 4, 5, 6, 7, 8, 9}, {1}, {76}, false},
    };
    for (const auto& p : pages)
        if (number == p.number) return &p;
    return nullptr;
}

}  // namespace launcher
