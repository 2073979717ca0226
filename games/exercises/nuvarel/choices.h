// The sheet's colour swatches and size labels, one above the other and in a
// row below the sheet.
#pragma once

#include <array>
#include <cstdint>

#include "games/exercises/palette/palette.h"

namespace games::nuvarel {

struct Swatch {
    const char* label;
    std::uint32_t colour;
    int sound;
};
constexpr std::array<Swatch, 8> kSwatches{{
    {"Label3", exercises::kRed, 2},
    {"Label4", exercises::kOrange, 3},
    {"Label5", exercises::kYellow, 4},
    {"Label6", exercises::kGreen, 5},
    {"Label7", exercises::kCyan, 6},
    {"Label8", exercises::kBlue, 7},
    {"Label9", exercises::kMagenta, 8},
    {"Label10", exercises::kBlack, 9},
}};

struct Size {
    const char* label;
    const char* points;
};
constexpr std::array<Size, 5> kSizes{{
    {"Label12", "12"},
    {"Label13", "18"},
    {"Label14", "24"},
    {"Label15", "48"},
    {"Label16", "124"},
}};

}  // namespace games::nuvarel
