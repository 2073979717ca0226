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

constexpr std::string_view kOpeningQuote = "\u00AB";
constexpr std::string_view kClosingQuote = "\u00BB";

// Breton and French set these marks off from their word with a blank that
// is no place to break: "peus !", "genre :", "« Identique »".
bool keptWithWordBefore(std::string_view word) {
    return word.starts_with('!') || word.starts_with('?') || word.starts_with(':') || word.starts_with(';') ||
           word.starts_with(kClosingQuote);
}
bool keptWithWordAfter(std::string_view word) { return word.ends_with(kOpeningQuote); }

bool endsSentence(std::string_view word) {
    return word.ends_with('.') || word.ends_with('!') || word.ends_with('?');
}

// A stretch no line breaks inside, with the blanks before it.
struct Word {
    std::size_t blanks = 0;  // where the blanks before it start
    std::size_t start = 0;
    std::size_t end = 0;
};

// The words of a paragraph; `closing` is where its trailing blanks start.
std::vector<Word> wordsOf(std::string_view text, TextLine paragraph, std::size_t& closing) {
    std::vector<Word> words;
    const std::size_t end = paragraph.start + paragraph.length;
    std::size_t i = paragraph.start;
    closing = end;
    while (i < end) {
        const std::size_t blanks = i;
        while (i < end && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < end && text[i] != ' ') ++i;
        if (start == i) {
            closing = blanks;
            break;
        }
        const std::string_view word = text.substr(start, i - start);
        if (!words.empty() && (keptWithWordBefore(word) ||
                               keptWithWordAfter(text.substr(words.back().start, words.back().end - words.back().start))))
            words.back().end = i;
        else
            words.push_back({blanks, start, i});
    }
    // A paragraph of blanks alone is one word.
    if (words.empty() && paragraph.length > 0) {
        words.push_back({paragraph.start, paragraph.start, end});
        closing = end;
    }
    return words;
}

// Appends the pieces of a stretch too wide for a line, each as wide as fits:
// up to a blank inside it where one fits (a mark then goes down alone
// rather than a word in two), else at least one character. Returns the
// last, unfinished piece.
TextLine breakWord(std::string_view text, TextLine word, int width, const Measure& measure,
                   std::vector<TextLine>* lines) {
    while (word.length > 0) {
        const std::size_t wordEnd = word.start + word.length;
        if (measure(text.substr(word.start, word.length)) <= width) return word;
        std::size_t end = word.start, next = word.start;
        for (std::size_t i = word.start + 1; i < wordEnd; ++i)
            if (text[i] == ' ' && text[i - 1] != ' ' && measure(text.substr(word.start, i - word.start)) <= width)
                end = i;
        if (end > word.start) {
            next = end;
            while (next < wordEnd && text[next] == ' ') ++next;
        } else {
            end = utf8::next(text, word.start);
            while (end < wordEnd) {
                const std::size_t further = utf8::next(text, end);
                if (measure(text.substr(word.start, further - word.start)) > width) break;
                end = further;
            }
            if (end >= wordEnd) return word;
            next = end;
        }
        if (lines) lines->push_back({word.start, end - word.start});
        word = {next, wordEnd - next};
    }
    return word;
}

// A caption of up to this many lines is read at a glance, sentence by
// sentence; a longer text reads as running prose, its lines full, and a
// line that began with a sentence would look like a new paragraph.
constexpr int kGlanceLines = 3;

// Breaks a paragraph into as few lines as fit (as many words a line as
// fit gives that). Among the ways to do so, a caption read at a glance
// ends as many lines after a sentence as it can, counting only lines left
// at least half full; where that leaves a choice, the first lines are the
// longest.
class ParagraphWrap {
public:
    ParagraphWrap(std::string_view text, TextLine paragraph, int width, const Measure& measure)
        : text_(text), paragraph_(paragraph), width_(width), measure_(measure),
          words_(wordsOf(text, paragraph, closing_)), lines_(words_.size()), counted_(words_.size()),
          chosen_(words_.size()) {}

    void wrap(std::vector<TextLine>& lines) {
        if (words_.empty()) {
            lines.push_back({paragraph_.start, 0});
            return;
        }
        bySentence_ = linesFrom(0) <= kGlanceLines;
        for (std::size_t k = 0;;) {
            const std::size_t from = startLine(lineStart(k), k, &lines);
            const std::size_t next = choose(k).next;
            if (next == words_.size()) {
                lines.push_back({from, closingEnd(from) - from});
                return;
            }
            lines.push_back({from, words_[next - 1].end - from});
            k = next;
        }
    }

private:
    // The best way on from a line that starts with word k: the first word
    // of the next line, and how many lines end after a sentence.
    struct Choice {
        std::size_t next = 0;
        int sentenceEnds = 0;
    };

    bool fits(std::size_t from, std::size_t to) const { return measure_(text_.substr(from, to - from)) <= width_; }

    // Leading blanks of the paragraph stay with its first word; those at a
    // break are dropped.
    std::size_t lineStart(std::size_t k) const { return k == 0 ? words_[0].blanks : words_[k].start; }

    // A line that starts at `from`, at or inside word k: the pieces of a
    // word too wide go to `lines` whole; returns where the last piece starts.
    std::size_t startLine(std::size_t from, std::size_t k, std::vector<TextLine>* lines) const {
        if (fits(from, words_[k].end)) return from;
        return breakWord(text_, {from, words_[k].end - from}, width_, measure_, lines).start;
    }

    // The first word after the fullest line that starts at `from` with word k.
    std::size_t lineEnd(std::size_t from, std::size_t k) const {
        std::size_t next = k + 1;
        while (next < words_.size() && fits(from, words_[next].end)) ++next;
        return next;
    }

    // Where the last line ends: trailing blanks stay where they fit, so that
    // a right-aligned caption keeps their room at its right.
    std::size_t closingEnd(std::size_t from) const {
        const std::size_t end = paragraph_.start + paragraph_.length;
        return closing_ < end && fits(from, end) ? end : words_.back().end;
    }

    // The line that starts with word k, as full as it can be.
    struct Line {
        std::size_t from = 0;     // after the pieces of a word too wide
        std::size_t fullest = 0;  // the first word after it
        int pieces = 0;
    };
    const Line& line(std::size_t k) {
        if (!lines_[k]) {
            std::vector<TextLine> pieces;
            const std::size_t from = startLine(lineStart(k), k, &pieces);
            lines_[k] = Line{from, lineEnd(from, k), static_cast<int>(pieces.size())};
        }
        return *lines_[k];
    }

    // The fewest lines the paragraph takes from a line that starts with word k.
    int linesFrom(std::size_t k) {
        if (counted_[k]) return *counted_[k];
        const Line& first = line(k);
        int count = first.pieces + 1;
        if (first.fullest < words_.size()) count += linesFrom(first.fullest);
        return *(counted_[k] = count);
    }

    const Choice& choose(std::size_t k) {
        if (chosen_[k]) return *chosen_[k];
        const std::size_t from = line(k).from, fullest = line(k).fullest;
        Choice best{fullest, 0};
        if (fullest == words_.size() || !bySentence_) return *(chosen_[k] = best);
        best.sentenceEnds = -1;
        // A shorter line is a choice while the rest takes no more lines;
        // the shorter the line, the more the rest takes.
        for (std::size_t next = fullest; next > k; --next) {
            if (next < fullest && linesFrom(next) > linesFrom(fullest)) break;
            const std::size_t end = words_[next - 1].end;
            const bool sentence = endsSentence(text_.substr(words_[next - 1].start, end - words_[next - 1].start)) &&
                                  2 * measure_(text_.substr(from, end - from)) >= width_;
            const int sentenceEnds = choose(next).sentenceEnds + (sentence ? 1 : 0);
            if (sentenceEnds > best.sentenceEnds) best = {next, sentenceEnds};
        }
        return *(chosen_[k] = best);
    }

    std::string_view text_;
    TextLine paragraph_;
    int width_;
    const Measure& measure_;
    std::size_t closing_ = 0;
    std::vector<Word> words_;
    std::vector<std::optional<Line>> lines_;
    std::vector<std::optional<int>> counted_;
    std::vector<std::optional<Choice>> chosen_;
    bool bySentence_ = false;
};

}  // namespace

std::vector<TextLine> wrapText(std::string_view text, int width, const Measure& measure) {
    std::vector<TextLine> lines;
    for (const TextLine& paragraph : splitLines(text)) ParagraphWrap(text, paragraph, width, measure).wrap(lines);
    return lines;
}

std::vector<TextLine> unbreakableWords(std::string_view text) {
    std::vector<TextLine> words;
    for (const TextLine& paragraph : splitLines(text)) {
        std::size_t closing = 0;
        for (const Word& w : wordsOf(text, paragraph, closing))
            if (w.end > w.start) words.push_back({w.start, w.end - w.start});
    }
    return words;
}

}  // namespace frame::sdl
