// The numbered sounds, the cement bag and the victory texts of the building
// site.
#include "games/falling/pelgrano/pelgrano.h"

namespace games {

namespace {

const frame::SoundTable& sounds() {
    static const frame::SoundTable table = falling::soundTable("sonerezh/sonerezh2/");
    return table;
}

const frame::PictureTable& pictures() {
    static const frame::PictureTable table(frame::Match::AsText, {{"1", "Image7", "Skeudenn/skeu20/Simant4.bmp"}});
    return table;
}

const frame::MessageTable& messages() {
    static const frame::MessageTable table({falling::victoryMessage()});
    return table;
}

}  // namespace

void Pelgrano::son(const frame::Key& number) { sounds().play(form(), number); }

void Pelgrano::skeud(const frame::Key& number) { pictures().load(form(), number); }

void Pelgrano::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
