#include <gtest/gtest.h>

#include <span>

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

struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

void expectWrapped(std::span<const Case> cases) {
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(wrapped(k.text, k.width), k.lines);
    }
}

TEST(WordWrap, BreaksAtSpacesToTheWidth) {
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
    expectWrapped(cases);
}

// A blank before "!", "?", ":", ";" and "»", or after "«", is no place to
// break, and a line ends after a sentence where that costs no line.
TEST(WordWrap, KeepsMarksWithTheirWordsAndBreaksAfterSentences) {
    const Case cases[] = {
        {"Waet eo ar maout genoc'h !", 250, {"Waet eo ar maout", "genoc'h !"}},
        {"Laoskit ho tro !", 140, {"Laoskit ho", "tro !"}},
        {"Petra eo ?", 90, {"Petra", "eo ?"}},
        {"genoc'h !", 70, {"genoc'h", "!"}},  // where a word and its mark do not fit together, the mark goes down
        {"le genre : la feuille", 90, {"le", "genre :", "la", "feuille"}},
        {"carte ; deux", 70, {"carte ;", "deux"}},
        {"sur « Identique » si", 160, {"sur", "« Identique »", "si"}},  // bytes: « and » take two
        {"sur « Identique »", 120, {"sur", "« Identique", "»"}},        // too wide: broken at a blank, not in a word
        {"Braw gounezet ho peus ! Waet eo ar maout genoc'h !", 300,
         {"Braw gounezet ho peus !", "Waet eo ar maout genoc'h !"}},
        {"Siwazh ! kollet ho peus ! Laoskit ho tro !", 300, {"Siwazh ! kollet ho peus !", "Laoskit ho tro !"}},
        {"aaaa. bb cc ddd", 100, {"aaaa.", "bb cc ddd"}},
        {"aaaa. bb cc dddddd", 100, {"aaaa. bb", "cc dddddd"}},           // a sentence's end that would cost a line
        {"aa. bbbb cc", 80, {"aa. bbbb", "cc"}},                          // or leave its line less than half full
        {"Un. Daou. Tri pevar pemp", 150, {"Un. Daou.", "Tri pevar pemp"}}, // the last end that fits
        // Ending the first line after "stal-mañ." would end the second inside
        // a sentence: no gain, and the fuller first line stays.
        {"Ur preti eo ar stal-mañ. Amañ e c'hallez debriñ soubenn ha bara. Tomm eo ar preti.", 350,
         {"Ur preti eo ar stal-mañ. Amañ e", "c'hallez debriñ soubenn ha bara.", "Tomm eo ar preti."}},
        // Running text of more than three lines keeps its lines full.
        {"aaaa. bb cc ddd eeeeeeeee fffffffff", 100, {"aaaa. bb", "cc ddd", "eeeeeeeee", "fffffffff"}},
        {"x !", 10, {"x", "!"}},
        {"!", 100, {"!"}},
        {"Laoskit ho tro !  ", 200, {"Laoskit ho tro !  "}},
    };
    expectWrapped(cases);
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
