// The words of the two picture books, kept as plain tables from which each
// book builds its message table: the texts the project wrote for them and
// the titles the books were given.
#pragma once

#include <array>
#include <span>

namespace books {

// The story book: its title (message 49), the captions of its four story
// titles, and its 41 page texts in message order (50 to 90: story 1 page 1
// first, story 4 page 11 last).
extern const char* const kStoryBookTitle;
extern const std::array<const char*, 4> kStoryTitles;
std::span<const char* const> storyPageTexts();

// The documentary book: one page for each message key from 51 to 221.
struct DocumentaryPage {
    int key;
    const char* title;
    const char* text;
};
std::span<const DocumentaryPage> documentaryPages();

}  // namespace books
