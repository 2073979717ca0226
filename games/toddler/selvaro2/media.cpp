// The coins' spoken colours and the five photos.
#include "games/toddler/selvaro2/selvaro2.h"

namespace games {

namespace {
// Keys are matched as text and name a sound, not a coin: from Liw1 to Liw6 the coins ask for "2",
// "4", "9", "6", "5" and "3".
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsText, {
        {"1", "sonerezh\\Sonerezh15\\son1.wav"},
        {"2", "sonerezh\\Sonerezh15\\son2.wav"},
        {"3", "sonerezh\\Sonerezh15\\son3.wav"},
        {"4", "sonerezh\\Sonerezh15\\son4.wav"},
        {"5", "sonerezh\\Sonerezh15\\son5.wav"},
        {"6", "sonerezh\\Sonerezh15\\son6.wav"},
        {"7", "sonerezh\\Sonerezh15\\son7.wav"},
        {"8", "sonerezh\\Sonerezh15\\son8.wav"},
        {"9", "sonerezh\\Sonerezh15\\son9.wav"},
    });
    return table;
}

// The key is the caption of Niv_skeudenn. Image2_Click turns "6" into "1" before it calls skeud,
// so the lookup stays within these five entries; adding a photo means changing that limit as well.
const frame::PictureTable& photos() {
    static const frame::PictureTable table(frame::Match::AsText, {
        {"1", "Image2", "Skeudenn\\Skeudenn15\\skeu1.jpg"},
        {"2", "Image2", "Skeudenn\\Skeudenn15\\skeu2.jpg"},
        {"3", "Image2", "Skeudenn\\Skeudenn15\\skeu3.jpg"},
        {"4", "Image2", "Skeudenn\\Skeudenn15\\skeu4.jpg"},
        {"5", "Image2", "Skeudenn\\Skeudenn15\\skeu5.jpg"},
    });
    return table;
}
}  // namespace

// Plays the entry on this window's form; Liw_Click passes the key from the coin's row in kCoins.
void Selvaro2::son(const frame::Key& number) { sounds().play(form(), number); }

// The photo is chosen by the photo counter, whatever the caller passes.
void Selvaro2::skeud(const frame::Key&) { photos().load(form(), c("Niv_skeudenn").caption); }

}  // namespace games
