// The sheet's colour swatches and size labels, one above the other and in a
// row below the sheet.
#pragma once

#include <array>
#include <cstdint>

#include "frame/colours.h"

namespace games::nuvarel {

struct Swatch {
    const char* label;
    std::uint32_t colour;
    int sound;
};
constexpr std::array<Swatch, 8> kSwatches{{
    {"Label3", frame::colour::kRed, 2},
    {"Label4", frame::colour::kOrange, 3},
    {"Label5", frame::colour::kYellow, 4},
    {"Label6", frame::colour::kGreen, 5},
    {"Label7", frame::colour::kCyan, 6},
    {"Label8", frame::colour::kBlue, 7},
    {"Label9", frame::colour::kMagenta, 8},
    {"Label10", frame::colour::kBlack, 9},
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
