// Every text of the two books against what is known of its kind: lengths in
// characters, the one paragraph, how speech is quoted, where a colon and a
// double space may stand and how a text ends. The texts the books were
// given word for word are checked to be those words.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/utf8.h"
#include "games/books/book_texts/book_texts.h"

namespace books {
namespace {

constexpr const char* kNoBreakColon = "\u00a0:";

enum class Ending { FullStop, NoFullStop, Any };

struct Expectation {
    std::size_t shortest = 0, longest = 0;  // in characters
    Ending ending = Ending::Any;
    bool colonAfterNoBreakSpace = false;    // false: no colon at all
    bool doubleSpace = false;               // false: never two spaces in a row
    std::optional<std::string> opening;     // the first words
    std::optional<std::size_t> words;
    std::optional<std::string> exact;
};

struct Written {
    std::string name;
    std::string text;
    Expectation expected;
};

Expectation between(std::size_t shortest, std::size_t longest) {
    Expectation e;
    e.shortest = shortest;
    e.longest = longest;
    return e;
}

std::vector<Written> storyBookTexts() {
    std::vector<Written> all;
    Expectation title = between(27, 27);
    title.ending = Ending::FullStop;
    title.words = 4;
    all.push_back({"story book title", kStoryBookTitle, title});
    const auto pages = storyPageTexts();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int key = 50 + static_cast<int>(i);
        Expectation e = between(50, 216);
        // Stories 1 and 2 open with the same words.
        if (key == 50 || key == 60) e.opening = "Ur wezh e oa";
        all.push_back({"story page " + std::to_string(key), pages[i], e});
    }
    return all;
}

std::vector<Written> documentaryTexts() {
    const std::set<int> withColon{52, 53, 54, 59, 61, 62, 65, 68, 69};
    const std::set<int> withDoubleSpace{186, 206};
    const std::set<int> withoutFullStop{82, 173};
    const std::map<int, std::string> given{
        {82, "Tro-dro da dregont mil den zo é chom e kêr Leh"},
        {121, "Setu envoe ur skol."},
        {186, "Braz eo plas ar relijion e buhez pemdezieg  Ladac'hiz."},
    };
    std::vector<Written> all;
    for (const DocumentaryPage& page : documentaryPages()) {
        Expectation e = between(19, 256);
        e.ending = withoutFullStop.count(page.key) ? Ending::NoFullStop : Ending::FullStop;
        e.colonAfterNoBreakSpace = withColon.count(page.key) != 0;
        e.doubleSpace = withDoubleSpace.count(page.key) != 0;
        if (auto it = given.find(page.key); it != given.end()) e.exact = it->second;
        all.push_back({"documentary page " + std::to_string(page.key), page.text, e});
        all.push_back({"documentary title " + std::to_string(page.key), page.title, between(1, 40)});
    }
    return all;
}

bool endsWithFullStop(const std::string& text) { return !text.empty() && text.back() == '.'; }

TEST(WrittenTexts, EveryTextKeepsThePropertiesOfItsKind) {
    std::vector<Written> all = storyBookTexts();
    for (auto& w : documentaryTexts()) all.push_back(std::move(w));
    for (const Written& w : all) {
        SCOPED_TRACE(w.name + ": " + w.text);
        const Expectation& e = w.expected;
        const std::size_t length = frame::utf8::length(w.text);
        EXPECT_GE(length, e.shortest);
        EXPECT_LE(length, e.longest);
        EXPECT_EQ(w.text.find_first_of("\r\n"), std::string::npos) << "one paragraph";
        // Speech is quoted with the plain apostrophe only.
        for (const char* quote : {"\"", "\u201c", "\u201d", "\u00ab", "\u00bb", "\u2019"})
            EXPECT_EQ(w.text.find(quote), std::string::npos) << quote;
        if (e.ending != Ending::Any) {
            EXPECT_EQ(endsWithFullStop(w.text), e.ending == Ending::FullStop);
        }
        const auto colon = w.text.find(':');
        if (e.colonAfterNoBreakSpace) {
            ASSERT_NE(colon, std::string::npos);
            for (auto at = colon; at != std::string::npos; at = w.text.find(':', at + 1))
                EXPECT_TRUE(at >= 2 && w.text.compare(at - 2, 3, kNoBreakColon) == 0) << "colon at " << at;
        } else {
            EXPECT_EQ(colon, std::string::npos);
        }
        EXPECT_EQ(w.text.find("  ") != std::string::npos, e.doubleSpace);
        EXPECT_EQ(w.text.front() == ' ' || w.text.back() == ' ', false) << "no blank at either end";
        if (e.opening) {
            EXPECT_EQ(w.text.rfind(*e.opening, 0), 0u);
        }
        if (e.words) {
            std::size_t words = 1;
            for (char c : w.text) words += c == ' ';
            EXPECT_EQ(words, *e.words);
        }
        if (e.exact) {
            EXPECT_EQ(w.text, *e.exact);
        }
    }
}

// The two books' tables themselves: 41 story pages, and one documentary
// page for every key from 51 to 221, averaging about 85 characters.
TEST(WrittenTexts, TheTablesHoldEveryKeyOnce) {
    EXPECT_EQ(storyPageTexts().size(), 41u);
    int expectedKey = 51;
    std::size_t characters = 0;
    for (const DocumentaryPage& page : documentaryPages()) {
        EXPECT_EQ(page.key, expectedKey++);
        characters += frame::utf8::length(page.text);
    }
    EXPECT_EQ(expectedKey, 222);
    const double average = static_cast<double>(characters) / documentaryPages().size();
    EXPECT_NEAR(average, 85, 5);
}

}  // namespace
}  // namespace books
