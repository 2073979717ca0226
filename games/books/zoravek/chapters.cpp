// The main menu's chapter labels and the three sub-chapter links of the
// page view: their hover colours and their clicks.
#include <array>
#include <string>

#include "frame/colours.h"
#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {

using namespace frame::colour;

constexpr std::array<const char*, 4> kChapterLabels{"Lab_talbenn_1", "Lab_talbenn_2", "Lab_talbenn_3", "Lab_talbenn_4"};
constexpr std::array<const char*, 3> kLinks{"Label9", "Label10", "Label13"};

struct Chapter {
    int nameKey;
    std::array<int, 3> linkKeys;
    int introPicture, introText;  // 0: the book's own introduction page only
};
constexpr std::array<Chapter, 4> kChapters{{
    {2, {9, 10, 11}, 0, 0},
    {3, {12, 13, 14}, 35, 82},
    {4, {15, 16, 17}, 124, 172},
    {5, {18, 19, 20}, 160, 186},
}};

// The first page that each link of each chapter opens. Sub-chapter 7's link
// shows text 129, where its page 1 in the page table has 128.
struct LinkTarget {
    const char* subChapter;
    int picture, text;
};
constexpr std::array<std::array<LinkTarget, 3>, 4> kLinkTargets{{
    {{{"1", 11, 52}, {"2", 24, 67}, {"8", 92, 143}}},
    {{{"4", 36, 221}, {"5", 49, 103}, {"6", 63, 117}}},
    {{{"7", 77, 129}, {"10", 128, 173}, {"9", 111, 160}}},
    {{{"13", 185, 210}, {"11", 162, 187}, {"12", 174, 199}}},
}};

}  // namespace

// The label under the pointer turns blue, the others pale green; nothing
// restores them when the pointer leaves.
void Zoravek::chapterHover(int chapter) {
    for (int k = 1; k <= 4; ++k) c(kChapterLabels[k - 1]).foreColor = k == chapter ? kBlue : kLightGreen;
}

void Zoravek::linkHover(int link) {
    for (int k = 1; k <= 3; ++k) c(kLinks[k - 1]).foreColor = k == link ? kBlue : kLightGreen;
}

void Zoravek::openChapter(int chapter) {
    for (const char* name : {"Label26", "Image18", "talbenn_1", "Talbenn_2", "Talbenn_3", "Talbenn_4"}) c(name).visible = false;
    for (const char* name : kChapterLabels) c(name).visible = false;
    for (int k = 1; k <= 5; ++k) c("Imaj_anim" + std::to_string(k)).visible = false;
    c("Timer1").setEnabled(false);
    c("Image1").visible = false;
    c("Image22").visible = false;

    c("Image3").visible = true;
    c("Image7").visible = true;
    c("etat_zoom").caption = "1";
    c("Label5").visible = true;
    msg(24);
    for (const char* name : {"arlun_2", "arlun_3", "arlun_4"}) c(name).visible = true;
    for (const char* name : kLinks) c(name).visible = true;

    const Chapter& ch = kChapters[static_cast<std::size_t>(chapter - 1)];
    msg(ch.nameKey);
    for (int key : ch.linkKeys) msg(key);
    c("Titl_an_destenn").visible = true;
    c("Testenn").visible = true;
    msg(51);
    skeud(10);
    c("niv_menu").caption = std::to_string(chapter);
    if (ch.introPicture != 0) {
        skeud(ch.introPicture);
        msg(ch.introText);
    }
    son(1);
}

void Zoravek::openLink(int link) {
    linkHover(link);
    pages_.set("1");
    const int chapter = frame::exactNumber(c("niv_menu").caption, 4);
    if (chapter != 0) {
        const LinkTarget& target = kLinkTargets[static_cast<std::size_t>(chapter - 1)][static_cast<std::size_t>(link - 1)];
        c("niv_sous_menu").caption = target.subChapter;
        skeud(target.picture);
        msg(target.text);
    }
    son(1);
}

}  // namespace games
