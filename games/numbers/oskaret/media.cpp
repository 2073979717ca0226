// The numbered sounds, pictures and messages of the gate game.
#include "games/numbers/oskaret/oskaret.h"

namespace games {

namespace {

using frame::Match;

// One text serves as both lookup key and file suffix, so the two cannot drift apart: "21" is found
// under "21" and plays the file ending in "son21.wav".
frame::SoundTable::Entry sound(const std::string& number) { return {number, "sonerezh\\sonerezh16\\son" + number + ".wav"}; }

// No sound flag: every listed sound always plays.
const frame::SoundTable& sounds() {
    // Built at the first call and kept for the life of the program. The numbers have gaps, so a
    // new sound needs its own entry here before `son` can name it.
    static const frame::SoundTable table(Match::AsText, {sound("1"), sound("2"), sound("3"), sound("4"), sound("5"), sound("6"),
                                                         sound("7"), sound("21"), sound("22"), sound("23"), sound("24"),
                                                         sound("25"), sound("28")});
    return table;
}

const frame::PictureTable& pictures() {
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries;
        for (int n = 1; n <= 15; ++n) {
            const std::string number = std::to_string(n);
            // Pictures 1 to 12 are the frames of the corner picture; 13 to 15 go to the picture
            // that `maout` shows on the victory screen.
            entries.push_back({number, n <= 12 ? "Image2" : "Image3", "Skeudenn\\skeu2\\skeu" + number + ".bmp"});
        }
        entries.push_back({"16", "Form1", "Skeudenn\\skeu2\\skeu16.jpg"});
        entries.push_back({"17", "Form1", ""});  // the victory screen: black, no picture
        return frame::PictureTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        // The nesting runs from message number to language key to pairs of label and text. The key
        // "1" matches the caption `Form_Load` gives "niv_yezh".
        std::vector<frame::Message> list{{"50", {{"1", {{"Lab_msg50", "Liammit peb niver ged e skritell."}}}}}};
        // Level 1 becomes message "56" and level 5 message "60", the same 55 + level that `mad_eo`
        // computes.
        for (int level = 1; level <= 5; ++level)
            list.push_back({std::to_string(55 + level), {{"1", {{"Label4", "LIVE " + std::to_string(level)}}}}});
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

}  // namespace

void Oskaret::son(std::string_view number) { sounds().play(form(), number); }

void Oskaret::skeud(const frame::Key& number) { pictures().load(form(), number); }

void Oskaret::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
