#include <gtest/gtest.h>

#include "frame/sdl/text_layout.h"

namespace frame::sdl {
namespace {

std::vector<std::string> wrapped(std::string_view text, int width) {
    // Ten pixels a byte keeps the arithmetic readable.
    const Measure measure = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    std::vector<std::string> out;
    for (const auto& line : wrapText(text, width, measure)) out.emplace_back(text.substr(line.start, line.length));
    return out;
}

TEST(WordWrap, BreaksAtSpacesToTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Kuitaad", 200, {"Kuitaad"}},
        {"Braw ! Gounezet ho peus !", 130, {"Braw !", "Gounezet ho", "peus !"}},
        {"Braw !  Gounezit ho peus !", 300, {"Braw !  Gounezit ho peus !"}},  // double space kept
        {"aa  bb", 30, {"aa", "bb"}},                                         // spaces at a break dropped
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},                           // a word wider than the box
        {"un\ndaou", 200, {"un", "daou"}},
        {"un\r\ndaou", 200, {"un", "daou"}},
        {"un\n\ndaou", 200, {"un", "", "daou"}},
        {"  bras", 200, {"  bras"}},
        {"Pneu krevet.  ", 200, {"Pneu krevet.  "}},                          // trailing spaces kept where they fit
        {"aa bb  ", 50, {"aa bb"}},                                           // and dropped where they do not
        {"aa  \nbb", 200, {"aa  ", "bb"}},
        {"", 100, {""}},
        {"x", 0, {"x"}},                                                      // at least one character a line
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(wrapped(k.text, k.width), k.lines);
    }
}

TEST(WordWrap, NeverSplitsACharacter) {
    const std::string text = "ññññ";  // two bytes each
    const Measure perCharacter = [](std::string_view s) {
        int n = 0;
        for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
        return n * 10;
    };
    const auto lines = wrapText(text, 25, perCharacter);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].length, 4u);
    EXPECT_EQ(lines[1].start, 4u);
}

}  // namespace
}  // namespace frame::sdl
