// The numbered sounds: no sound flag, every listed number plays.
#include <string>

#include "games/exercises/nuvarel/nuvarel.h"

namespace games {

namespace {

// Built on the first call and kept for the rest of the run, so later sounds reuse the same table.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        std::vector<frame::SoundTable::Entry> entries;
        auto add = [&](int number, const std::string& file) {
            entries.push_back({std::to_string(number), "sonerezh\\sonerezh7\\" + file});
        };
        for (int n = 1; n <= 10; ++n) add(n, "son" + std::to_string(n) + ".wav");
        // The last two numbers leave the pattern of the loop: 11 plays son74.wav and 12 plays
        // son0.wav.
        add(11, "son74.wav");
        add(12, "son0.wav");
        return frame::SoundTable(frame::Match::AsText, std::move(entries));
    }();
    return table;
}

}  // namespace

void Nuvarel::son(const frame::Key& number) { sounds().play(form(), number); }

}  // namespace games
