// The page table of the twelve sub-chapters and the three arrows of the
// page view: next page, previous page and back to the contents.
#include <map>
#include <string>
#include <vector>

#include "frame/state_text.h"
#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {

// A run of keys rising together with the page number.
struct Run {
    int first;
    int count;
};
struct SubChapterRuns {
    const char* number;
    std::vector<Run> pictures;
    std::vector<Run> texts;
};

// Picture 50 serves twice (page 14 of sub-chapter 4 and page 2 of
// sub-chapter 5), and text 128 ends sub-chapter 6 and opens sub-chapter 7.
const SubChapterRuns kRuns[] = {
    {"1", {{11, 1}, {13, 11}, {145, 3}}, {{52, 15}}},
    {"2", {{24, 11}, {148, 3}, {158, 1}}, {{67, 15}}},
    {"4", {{36, 13}, {50, 1}, {151, 7}}, {{221, 1}, {83, 20}}},
    {"5", {{49, 14}}, {{103, 14}}},
    {"6", {{63, 12}}, {{117, 12}}},
    {"7", {{77, 15}}, {{128, 15}}},
    {"8", {{92, 17}}, {{143, 17}}},
    {"9", {{111, 1}, {113, 11}}, {{160, 12}}},
    {"10", {{128, 13}}, {{173, 13}}},
    {"11", {{162, 1}, {163, 1}, {161, 1}, {164, 10}}, {{187, 1}, {188, 1}, {220, 1}, {189, 10}}},
    {"12", {{174, 11}}, {{199, 11}}},
    {"13", {{185, 10}}, {{210, 10}}},
};

std::vector<int> expand(const std::vector<Run>& runs) {
    std::vector<int> keys;
    for (const Run& run : runs)
        for (int i = 0; i < run.count; ++i) keys.push_back(run.first + i);
    return keys;
}

const std::map<std::string, std::vector<SubChapterPage>, std::less<>>& pageTable() {
    static const auto table = [] {
        std::map<std::string, std::vector<SubChapterPage>, std::less<>> pages;
        for (const SubChapterRuns& sub : kRuns) {
            const auto pictures = expand(sub.pictures), texts = expand(sub.texts);
            auto& list = pages[sub.number];
            for (std::size_t p = 0; p < pictures.size() && p < texts.size(); ++p) list.push_back({pictures[p], texts[p]});
        }
        return pages;
    }();
    return table;
}

}  // namespace

int subChapterPageCount(std::string_view subChapter) {
    const auto it = pageTable().find(subChapter);
    return it == pageTable().end() ? 0 : static_cast<int>(it->second.size());
}

SubChapterPage subChapterPage(std::string_view subChapter, int page) {
    return pageTable().find(subChapter)->second.at(static_cast<std::size_t>(page - 1));
}

// Pages of the open sub-chapter only; on a chapter's opening page the
// sub-chapter is "0" and the arrows draw nothing.
void Zoravek::showPage(int page) {
    const SubChapterPage keys = subChapterPage(c("niv_sous_menu").caption, page);
    skeud(keys.picture);
    msg(keys.text);
}

void Zoravek::nextPage() {
    pages_.stepOrRealign(1);
    const int count = subChapterPageCount(c("niv_sous_menu").caption);
    if (const int page = frame::exactNumber(pages_.page(), count)) {
        showPage(page);
    } else if (count > 0 && pages_.page() == frame::numberText(count + 1)) {
        pages_.set(frame::numberText(count));  // the last page stays on screen
    }
    son(1);
}

void Zoravek::previousPage() {
    pages_.stepOrRealign(-1);
    const int count = subChapterPageCount(c("niv_sous_menu").caption);
    if (const int page = frame::exactNumber(pages_.page(), count)) showPage(page);
    if (pages_.page() == "0") pages_.set("1");  // page 1 stays on screen
    son(1);
}

void Zoravek::contents() {
    ini();
    for (const char* name : {"arlun_1", "arlun_2", "arlun_3", "arlun_4", "Image3", "Image7", "Lab_testenn", "Label9",
                             "Label10", "Label13", "Label17", "Label18", "Label22"})
        c(name).visible = false;
    for (const char* name : {"talbenn_1", "Talbenn_2", "Talbenn_3", "Talbenn_4", "Lab_talbenn_1", "Lab_talbenn_2",
                             "Lab_talbenn_3", "Lab_talbenn_4"})
        c(name).visible = true;
    c("Timer1").setEnabled(true);
    for (const char* name : {"Image1", "Image22", "Label26", "Image18"}) c(name).visible = true;
    c("niv_sous_menu").caption = std::string("0");  // not a literal: GCC 12 warns falsely here
    pages_.set("0");
    son(1);
}

}  // namespace games
