// The page table of the four stories and the page it shows: for each page
// its text key, its picture file and its narration key.
#include <array>
#include <string>
#include <vector>

#include "frame/state_text.h"
#include "games/books/udravik/udravik.h"

namespace games {

namespace {

struct PageRow {
    int text;
    const char* picture;
    int narration;
};

// Pictures and narrations follow no rule; the texts run 49 + page, 59 +
// page, 69 + page and 79 + page.
const std::array<std::vector<PageRow>, 4> kStoryPages{{
    {{50, "skeu11.jpg", 60}, {51, "skeu12.jpg", 61}, {52, "skeu13.jpg", 62}, {53, "skeu14.jpg", 63},
     {54, "skeu15.jpg", 65}, {55, "skeu16.jpg", 66}, {56, "skeu18.jpg", 67}, {57, "skeu19.jpg", 68},
     {58, "skeu110.jpg", 69}, {59, "skeu111.jpg", 70}},
    {{60, "skeu21.jpg", 71}, {61, "skeu22.jpg", 72}, {62, "skeu23.jpg", 73}, {63, "skeu24.jpg", 74},
     {64, "skeu25.jpg", 75}, {65, "skeu26.jpg", 76}, {66, "skeu27.jpg", 77}, {67, "skeu28.jpg", 78},
     {68, "skeu29.jpg", 79}, {69, "skeu210.jpg", 80}},
    {{70, "skeu31.jpg", 81}, {71, "skeu32.jpg", 82}, {72, "skeu33.jpg", 83}, {73, "skeu34.jpg", 84},
     {74, "skeu35.jpg", 85}, {75, "skeu36.jpg", 86}, {76, "skeu37.jpg", 87}, {77, "skeu38.jpg", 89},
     {78, "skeu39.jpg", 90}, {79, "skeu310.jpg", 91}},
    {{80, "skeu41.jpg", 92}, {81, "skeu44.jpg", 93}, {82, "skeu42.jpg", 94}, {83, "skeu43.jpg", 95},
     {84, "skeu45.jpg", 96}, {85, "skeu46.jpg", 97}, {86, "skeu47.jpg", 102}, {87, "skeu48.jpg", 98},
     {88, "skeu49.jpg", 99}, {89, "skeu410.jpg", 100}, {90, "skeu411.jpg", 101}},
}};

}  // namespace

void Udravik::pajenn(std::string_view story, std::string_view page) {
    const int s = frame::exactNumber(story, 4);
    if (s == 0) return;
    const auto& rows = kStoryPages[s - 1];
    const int last = static_cast<int>(rows.size());
    const int p = frame::exactNumber(page, last + 1);
    if (p == 0) return;
    if (p == last + 1) {
        achu();
        return;
    }
    const PageRow& row = rows[p - 1];
    msg(row.text);
    form().loadPicture("Image7", std::string("Skeudenn\\Skeu5\\") + row.picture);
    son(row.narration);
}

}  // namespace games
