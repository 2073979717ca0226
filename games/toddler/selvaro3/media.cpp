// The seven photos of the catches.
#include "games/toddler/selvaro3/selvaro3.h"

namespace games {

namespace {
const frame::PictureTable& photos() {
    // Built once, on the first catch. The keys match the numbers 1 to 7 that affiche counts
    // through, and every row loads into Image1, so each photo takes the place of the one before.
    static const frame::PictureTable table(frame::Match::AsNumber, {
        {"1", "Image1", "Skeudenn\\Skeudenn17\\skeu1.jpg"},
        {"2", "Image1", "Skeudenn\\Skeudenn17\\skeu2.jpg"},
        {"3", "Image1", "Skeudenn\\Skeudenn17\\skeu3.jpg"},
        {"4", "Image1", "Skeudenn\\Skeudenn17\\skeu4.jpg"},
        {"5", "Image1", "Skeudenn\\Skeudenn17\\skeu5.jpg"},
        {"6", "Image1", "Skeudenn\\Skeudenn17\\skeu6.jpg"},
        {"7", "Image1", "Skeudenn\\Skeudenn17\\skeu7.jpg"},
    });
    return table;
}
}  // namespace

void Selvaro3::skeud(const frame::Key& number) { photos().load(form(), number); }

}  // namespace games
