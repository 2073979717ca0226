// A driven Zoravek window and the moves of a reader: open a chapter, follow
// a sub-chapter link, turn pages, and read what one step asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/colours.h"
#include "frame/testing/driver.h"
#include "games/books/zoravek/zoravek.h"

namespace games::zoravek::testing {

inline std::string chapterLabel(int k) { return "Lab_talbenn_" + std::to_string(k); }
// k runs from 1 to 3 and indexes the array without a check. The order matches the links array in
// Zoravek's constructor, so link 2 is Label10 in both.
inline const char* linkName(int k) {
    static const char* const links[] = {"Label9", "Label10", "Label13"};
    return links[k - 1];
}
inline std::string frameName(int k) { return "Imaj_anim" + std::to_string(k); }
inline std::string picturePath(const std::string& file) { return "Skeudenn/Skeudenn19/" + file; }

constexpr const char* kNext = "arlun_4";
constexpr const char* kPrevious = "arlun_3";
constexpr const char* kContents = "arlun_2";
constexpr const char* kZoom = "Image3";
constexpr const char* kMap = "Image22";
using namespace frame::colour;

const char* const kMainMenu[] = {"Image1", "Lab_titl", "talbenn_1", "Talbenn_2", "Talbenn_3", "Talbenn_4", "Lab_talbenn_1",
                                 "Lab_talbenn_2", "Lab_talbenn_3", "Lab_talbenn_4", "Image22", "Label26", "Image18"};
// The zoom hides all of these but Image7, Image3 and Label5, which stay visible while the picture
// is enlarged.
const char* const kPageView[] = {"Image7", "Titl_an_destenn", "Testenn", "Label9", "Label10", "Label13",
                                 "arlun_2", "arlun_3", "arlun_4", "Image3", "Label5"};

struct ZoravekTest : ::testing::Test {
    // Built anew for each test, with the load event already run, so a test starts on the main
    // menu.
    frame::testing::Driver d = frame::testing::Driver::of<Zoravek>();

    Zoravek& book() { return static_cast<Zoravek&>(d.program()); }
    // Returns a reference to the live caption: copy it into a string to compare it with the
    // caption after a later click.
    const std::string& caption(const std::string& name) { return d[name].caption; }
    std::string pair() { return d["Text1"].text + "/" + d["Text2"].text; }

    // The chapter must be clicked first, because start-up hides the three links.
    void openSubChapter(int chapter, int link) {
        d.click(chapterLabel(chapter));
        d.click(linkName(link));
    }
    void clickTimes(const char* control, int times) {
        for (int i = 0; i < times; ++i) d.click(control);
    }
    // A position in the message log; entries from this index on were asked for after the mark.
    std::size_t messageMark() const { return d.log().messages.size(); }
    // The text key asked last, which names the page on screen.
    std::string lastText() const { return d.log().messages.empty() ? std::string{} : d.log().messages.back().number; }
    std::string lastPagePicture() { return d.lastPicture("Image7"); }
};

}  // namespace games::zoravek::testing
