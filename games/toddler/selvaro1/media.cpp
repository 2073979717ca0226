// The photos and the object bitmaps.
#include "games/toddler/selvaro1/selvaro1.h"

namespace games {

namespace {
// The table is a function-local static, so it is built once on the first call and the same object
// serves later loads.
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
    // Entries 100 and 104 share tress1.bmp, so photo 5, which asks for 104, shows the same bitmap
    // as photo 1.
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

}  // namespace games
