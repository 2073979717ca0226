/*
 * Holds the board as one constant table and answers lookups on it. Two helper functions fill the
 * fields that suit each kind of square and leave the rest null or zero, and breaksDown() reads
 * that difference. Callers walk the whole table through course() or fetch one entry through
 * square(), which relies on the entries standing in number order. The window's design builds its
 * labels from the same table, so a changed position or control name here changes the window too.
 */
#include "games/course/pindaro/course.h"

#include <array>

#include "frame/colours.h"

namespace games::pindaro {

using namespace frame::colour;

namespace {

// Numbered squares share a height of 615. The car stands 120 right of and 120 below the label's
// corner: square 1 at 240, 4920 puts it at 360, 5040.
constexpr Square numbered(int number, const char* control, int left, int top, int width, std::uint32_t colour,
                          int carLeft, int carTop, const char* moveSound) {
    return {number, control, left, top, width, 615, colour, carLeft, carTop, moveSound, nullptr, nullptr};
}

// The non-null type is what makes breaksDown() true; the car position stays 0, 0 and the move
// sound null, so neither is meaningful for such a square.
constexpr Square breakdown(int number, const char* control, int left, int top, int width, int height,
                           std::uint32_t colour, const char* numberLabel, const char* type) {
    return {number, control, left, top, width, height, colour, 0, 0, nullptr, numberLabel, type};
}

// Square n must sit at index n - 1. Control names do not follow the numbers: square 8 is
// Skritellig_hent7 and square 13 is Label26.
constexpr std::array<Square, kLastSquare> kCourse{{
    numbered(1, "Skritellig_hent1", 240, 4920, 1095, kBlue, 360, 5040, "6"),
    numbered(2, "Skritellig_hent2", 240, 4320, 1095, kYellow, 360, 4440, "21"),
    numbered(3, "Skritellig_hent3", 240, 3720, 1095, kGreen, 360, 3840, "21"),
    numbered(4, "Skritellig_hent4", 240, 3120, 1095, kRed, 360, 3240, "21"),
    numbered(5, "Skritellig_hent5", 240, 2520, 1095, kBlue, 360, 2640, "21"),
    numbered(6, "Skritellig_hent6", 240, 1920, 1095, kYellow, 360, 2040, "21"),
    breakdown(7, "Label15", 120, 360, 1335, 1335, kGreen, "Label42", "1"),
    numbered(8, "Skritellig_hent7", 1680, 600, 1095, kRed, 1800, 720, "21"),
    numbered(9, "Skritellig_hent8", 2760, 600, 1095, kBlue, 2880, 720, "21"),
    numbered(10, "Skritellig_hent9", 3840, 600, 1095, kYellow, 3960, 720, "21"),
    numbered(11, "Skritellig_hent10", 4920, 600, 1095, kGreen, 5040, 720, "21"),
    numbered(12, "Skritellig_hent11", 6000, 600, 1095, kRed, 6120, 720, "21"),
    numbered(13, "Label26", 7080, 600, 975, kBlue, 7200, 720, "20"),
    breakdown(14, "Label41", 8160, 240, 1335, 1335, kYellow, "Label43", "2"),
    numbered(15, "Label27", 8160, 2160, 1095, kGreen, 8280, 2280, "21"),
    numbered(16, "Label28", 7080, 2160, 1095, kRed, 7200, 2280, "21"),
    numbered(17, "Label29", 6000, 2160, 1095, kBlue, 6120, 2280, "21"),
    numbered(18, "Label30", 4920, 2160, 1095, kYellow, 5040, 2280, "21"),
    numbered(19, "Label31", 3840, 2160, 1095, kGreen, 3960, 2280, "21"),
    numbered(20, "Label32", 2760, 2160, 1095, kRed, 2880, 2280, "21"),
    numbered(21, "Label33", 1680, 2160, 1095, kBlue, 1800, 2280, "21"),
    numbered(22, "Label34", 1680, 2760, 1095, kYellow, 1800, 2880, "21"),
    numbered(23, "Label35", 1680, 3360, 1095, kGreen, 1800, 3480, "21"),
    numbered(24, "Label1", 1680, 3960, 1095, kRed, 1800, 4080, "21"),
    breakdown(25, "Label16", 1680, 4800, 975, 1095, kBlue, "Label44", "3"),
    numbered(26, "Label36", 3000, 4920, 1095, kYellow, 3120, 5040, "6"),
    numbered(27, "Label37", 4080, 4920, 1095, kRed, 4200, 5040, "6"),
    numbered(28, "Label38", 5160, 4920, 1095, kBlue, 5280, 5040, "6"),
    numbered(29, "Label39", 6240, 4920, 1095, kGreen, 6360, 5040, "6"),
}};

}  // namespace

std::span<const Square> course() { return kCourse; }

const Square* square(int number) {
    // The check must come before the cast, where 0 - 1 would turn into a huge index. Square 29
    // reads index 28.
    if (number < 1 || number > kLastSquare) return nullptr;
    return &kCourse[static_cast<std::size_t>(number - 1)];
}

const char* colourSound(std::uint32_t colour) {
    switch (colour) {
        case kRed: return "1";
        case kYellow: return "2";
        case kGreen: return "3";
        case kBlue: return "4";
        default: return nullptr;
    }
}

}  // namespace games::pindaro
