#include "frame/sdl/text_layout.h"

#include <optional>

#include "frame/utf8.h"

namespace frame::sdl {

std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            std::size_t end = i;
            if (end > start && text[end - 1] == '\r') --end;
            lines.push_back({start, end - start});
            start = i + 1;
        }
    }
    return lines;
}

namespace {

// Appends the pieces of a word too wide for a line, each as wide as fits
// (at least one character); returns the last, unfinished piece.
TextLine breakWord(std::string_view text, TextLine word, int width, const Measure& measure,
                   std::vector<TextLine>& lines) {
    while (word.length > 0) {
        std::size_t end = utf8::next(text, word.start);
        const std::size_t wordEnd = word.start + word.length;
        while (end < wordEnd) {
            const std::size_t further = utf8::next(text, end);
            if (measure(text.substr(word.start, further - word.start)) > width) break;
            end = further;
        }
        if (end >= wordEnd) return word;
        lines.push_back({word.start, end - word.start});
        word = {end, wordEnd - end};
    }
    return word;
}

void wrapParagraph(std::string_view text, TextLine paragraph, int width, const Measure& measure,
                   std::vector<TextLine>& lines) {
    const std::size_t end = paragraph.start + paragraph.length;
    std::optional<TextLine> line;
    std::size_t i = paragraph.start;
    while (i < end) {
        // A word with the spaces before it; leading spaces of the paragraph stay with its first word.
        const std::size_t spacesStart = i;
        while (i < end && text[i] == ' ') ++i;
        const std::size_t wordStart = i;
        while (i < end && text[i] != ' ') ++i;
        if (wordStart == i && line) {
            // Trailing spaces stay where they fit: a right-aligned caption
            // keeps their room at its right.
            const TextLine withSpaces{line->start, i - line->start};
            if (measure(text.substr(withSpaces.start, withSpaces.length)) <= width) line = withSpaces;
            break;
        }
        if (!line) {
            const TextLine word{spacesStart, i - spacesStart};
            line = measure(text.substr(word.start, word.length)) <= width ? word
                                                                          : breakWord(text, word, width, measure, lines);
            continue;
        }
        const TextLine candidate{line->start, i - line->start};
        if (measure(text.substr(candidate.start, candidate.length)) <= width) {
            line = candidate;
            continue;
        }
        lines.push_back(*line);
        const TextLine word{wordStart, i - wordStart};
        line = measure(text.substr(word.start, word.length)) <= width ? word
                                                                      : breakWord(text, word, width, measure, lines);
    }
    lines.push_back(line.value_or(TextLine{paragraph.start, 0}));
}

}  // namespace

std::vector<TextLine> wrapText(std::string_view text, int width, const Measure& measure) {
    std::vector<TextLine> lines;
    for (const TextLine& paragraph : splitLines(text)) wrapParagraph(text, paragraph, width, measure, lines);
    return lines;
}

}  // namespace frame::sdl
