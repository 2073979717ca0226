// How a caption becomes lines: word wrap to a width, with the measuring
// left to the caller so it can be tested without fonts.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace frame::sdl {

// One line of wrapped text: a stretch of the text it came from.
struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
};

using Measure = std::function<int(std::string_view)>;

// Breaks at line breaks, then at spaces so each line fits `width`; a word
// wider than the width is broken between characters. Spaces at a break are
// dropped; spaces inside a line, and at its end where they fit, are kept.
// The blank before "!", "?", ":", ";" and "»", and after "«", does not
// break. Where the lines fit either way, a caption of up to three lines
// ends a line after a sentence rather than inside one, if it stays at least
// half full and the caption takes no more lines.
std::vector<TextLine> wrapText(std::string_view text, int width, const Measure& measure);

// The stretches of the text that no line breaks inside, as wrapText sees them.
std::vector<TextLine> unbreakableWords(std::string_view text);

// The whole text on one line per line break, no wrapping.
std::vector<TextLine> splitLines(std::string_view text);

}  // namespace frame::sdl
