// The photos and the object bitmaps of the ten photo layouts.
#include <array>

#include "games/toddler/selvaro1/selvaro1.h"

namespace games {

namespace {
const frame::PictureTable& photos() {
    static const frame::PictureTable table(frame::Match::AsNumber, {
        {"1", "Image2", "Skeudenn\\Skeudenn16\\skeu1.jpg"},
        {"2", "Image2", "Skeudenn\\Skeudenn16\\skeu2.jpg"},
        {"3", "Image2", "Skeudenn\\Skeudenn16\\skeu3.jpg"},
        {"4", "Image2", "Skeudenn\\Skeudenn16\\skeu4.jpg"},
        {"5", "Image2", "Skeudenn\\Skeudenn16\\skeu5.jpg"},
        {"6", "Image2", "Skeudenn\\Skeudenn16\\skeu6.jpg"},
        {"7", "Image2", "Skeudenn\\Skeudenn16\\skeu7.jpg"},
        {"8", "Image2", "Skeudenn\\Skeudenn16\\skeu8.jpg"},
        {"9", "Image2", "Skeudenn\\Skeudenn16\\skeu9.jpg"},
        {"10", "Image2", "Skeudenn\\Skeudenn16\\skeu10.jpg"},
    });
    return table;
}

// One file for all four objects; the target column names the first of them.
const frame::PictureTable& objectPictures() {
    static const frame::PictureTable table(frame::Match::AsNumber, {
        {"100", "tress1", "Skeudenn\\Skeudenn16\\tress1.bmp"},
        {"101", "tress1", "Skeudenn\\Skeudenn16\\tress2.bmp"},
        {"102", "tress1", "Skeudenn\\Skeudenn16\\tress3.bmp"},
        {"103", "tress1", "Skeudenn\\Skeudenn16\\tress4.bmp"},
        {"104", "tress1", "Skeudenn\\Skeudenn16\\tress1.bmp"},
    });
    return table;
}
}  // namespace

void Selvaro1::skeud(const frame::Key& number) {
    photos().load(form(), number);
    if (const auto* entry = objectPictures().find(number))
        for (const char* object : {"tress1", "tress2", "tress3", "tress4"}) form().loadPicture(object, entry->path);
}

void Selvaro1::position(std::string_view layout) {
    struct Place {
        int left, top;
    };
    static const std::array<std::array<Place, 4>, 10> layouts{{
        {{{1040, 2160}, {2720, 2160}, {4400, 2160}, {6200, 2160}}},
        {{{3480, 120}, {3480, 1560}, {3480, 3000}, {3480, 4440}}},
        {{{960, 4320}, {2400, 3000}, {3840, 1680}, {5160, 240}}},
        {{{1800, 480}, {3240, 1800}, {4680, 3120}, {6120, 4440}}},
        {{{480, 240}, {7560, 240}, {480, 5040}, {7680, 5040}}},
        {{{480, 240}, {7560, 240}, {4080, 2766}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {5640, 2520}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {1920, 2520}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {2520, 3480}, {5160, 3480}}},
        {{{2400, 1080}, {5160, 1080}, {480, 5160}, {7920, 5280}}},
    }};
    for (std::size_t n = 0; n < layouts.size(); ++n) {
        if (layout != std::to_string(n + 1)) continue;
        for (int i = 0; i < 4; ++i) {
            frame::Control& object = c("tress" + std::to_string(i + 1));
            object.left = layouts[n][i].left;
            object.top = layouts[n][i].top;
        }
    }
}

}  // namespace games
