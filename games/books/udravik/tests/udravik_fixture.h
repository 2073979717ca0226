// A driven Udravik window and the moves of a reader: open a story by its
// title or its picture, turn pages, and read what one step asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/books/udravik/udravik.h"

namespace games::udravik::testing {

inline std::string titleOf(int story) { return "Label" + std::to_string(21 + story); }
inline const char* pictureOf(int story) {
    static const char* const pictures[] = {"Image5", "Image9", "Image13", "Image15"};
    return pictures[story - 1];
}
constexpr const char* kNext = "Image3";
constexpr const char* kPrevious = "Image4";
constexpr const char* kReplay = "Image11";
constexpr const char* kHome = "Image16";

// Text keys of page 1 of each story, and the page counts.
constexpr int kFirstTextKey[] = {50, 60, 70, 80};
constexpr int kPageCount[] = {10, 10, 10, 11};

struct UdravikTest : ::testing::Test {
    frame::testing::Driver d = frame::testing::Driver::of<Udravik>();

    Udravik& book() { return static_cast<Udravik&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }
    std::string pair() { return d["Text1"].text + "/" + d["Text2"].text; }

    void clickTimes(const char* control, int times) {
        for (int i = 0; i < times; ++i) d.click(control);
    }
};

}  // namespace games::udravik::testing
