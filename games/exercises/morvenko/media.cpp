// The numbered sounds, heard only while the sound switch is on, and the
// lifter's frames.
#include <string>

#include "games/exercises/morvenko/morvenko.h"

namespace games {

namespace {

// The table is built once, on the first call, and then shared. For n = 5 the entry is "5" with
// Sonerezh\sonerezh17\son5.wav.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        std::vector<frame::SoundTable::Entry> entries;
        for (int n = 1; n <= 9; ++n) {
            const std::string number = std::to_string(n);
            entries.push_back({number, "Sonerezh\\sonerezh17\\son" + number + ".wav"});
        }
        return frame::SoundTable(frame::Match::AsText, std::move(entries), "Niv_son");
    }();
    return table;
}

// The four frames share one control, Image11, so loading one replaces the frame before it.
const frame::PictureTable& lifterFrames() {
    static const frame::PictureTable table(frame::Match::AsText, {
        {"1", "Image11", "Skeudenn\\skeu6\\skeud1.bmp"},
        {"2", "Image11", "Skeudenn\\skeu6\\skeud2.bmp"},
        {"3", "Image11", "Skeudenn\\skeu6\\skeud3.bmp"},
        {"4", "Image11", "Skeudenn\\skeu6\\skeud4.bmp"},
    });
    return table;
}

}  // namespace

// The form goes along with each call because the static table is shared and belongs to no single
// window.
void Morvenko::son(const frame::Key& number) { sounds().play(form(), number); }

void Morvenko::skeud(const frame::Key& number) { lifterFrames().load(form(), number); }

}  // namespace games
