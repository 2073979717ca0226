// The numbered sounds and messages of the story book.
#include <string>
#include <vector>

#include "games/books/book_texts/book_texts.h"
#include "games/books/udravik/udravik.h"

namespace games {

namespace {

using frame::Match;

// Narrations 60 to 102: most files are named after their folder, some not,
// and keys 64 and 88 have no file at all.
bool namedAfterFolder(int key) { return key == 60 || key == 61 || key == 63 || (key >= 65 && key <= 75) || key == 92; }
bool namedPlain(int key) { return key == 62 || (key >= 76 && key <= 87) || (key >= 89 && key <= 91) || key >= 93; }

const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        // The home music is the one path with a capital S in its second folder.
        std::vector<frame::SoundTable::Entry> entries{{"51", "Sonerezh\\Sonerezh5\\musik1.wav"}};
        for (int key = 60; key <= 102; ++key) {
            if (!namedAfterFolder(key) && !namedPlain(key)) continue;
            const std::string file = (namedAfterFolder(key) ? "sonerezh5-lenn" : "lenn") + std::to_string(key - 59) + ".wav";
            entries.push_back({std::to_string(key), "Sonerezh\\sonerezh5\\" + file});
        }
        return frame::SoundTable(Match::AsText, std::move(entries), "Label19");
    }();
    return table;
}

const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        std::vector<frame::Message> list{{"49", {{"1", {{"Label17", books::kStoryBookTitle}}}}}};
        int key = 50;
        for (const char* text : books::storyPageTexts()) list.push_back({std::to_string(key++), {{"1", {{"Label10", text}}}}});
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

}  // namespace

void Udravik::son(const frame::Key& number) { sounds().play(form(), number); }

void Udravik::msg(const frame::Key& number) { messages().show(form(), number, c("Label1").caption); }

}  // namespace games
