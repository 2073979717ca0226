// The number-card game's numbered sounds and pictures.
#include "games/numbers/sondavi/sondavi.h"

namespace games {

namespace {

// Sounds are keyed by their exact text: "01" or " 1" plays nothing.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        std::vector<frame::SoundTable::Entry> entries;
        for (int n = 1; n <= 31; ++n)
            entries.push_back({std::to_string(n), "sonerezh/sonerezh13/son" + std::to_string(n) + ".wav"});
        return frame::SoundTable(frame::Match::AsText, std::move(entries));
    }();
    return table;
}

// Pictures are keyed by number, each bound to the image that shows it.
const frame::PictureTable& pictures() {
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries;
        auto add = [&entries](int from, int to, const char* target) {
            for (int n = from; n <= to; ++n)
                entries.push_back({std::to_string(n), target, "skeudenn\\skeu12\\skeu" + std::to_string(n) + ".bmp"});
        };
        add(1, 5, "Image2");
        add(9, 20, "Image4");
        add(22, 33, "Image5");
        add(35, 38, "Image5");
        add(39, 41, "Image6");
        return frame::PictureTable(frame::Match::AsNumber, std::move(entries));
    }();
    return table;
}

}  // namespace

void Sondavi::son(const frame::Key& number) { sounds().play(form(), number); }

void Sondavi::skeud(const frame::Key& number) { pictures().load(form(), number); }

}  // namespace games
