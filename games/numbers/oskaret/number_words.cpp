#include "games/numbers/oskaret/number_words.h"

#include <array>
#include <map>

namespace games::oskaret {

namespace {

const std::array<std::string_view, 21> kUnits{
    "",        "unan",    "daou",     "tri",     "pewar",    "pemp",     "c'hwec'h",
    "seizh",   "eizh",    "naw",      "deg",     "unneg",    "daouzeg",  "trizeg",
    "pewarzeg", "pempzeg", "c'hwezeg", "seiteg",  "triwec'h", "naonteg",  "ugent"};

// Every number from 21 up is built on the largest of these at or below it:
// the remainder's words, the joint, then the tens word. 70 and 90 have no
// word of their own and count on from 60 and 80.
struct Tens {
    int value;
    std::string_view words;
    std::string_view joint;
};
const std::array<Tens, 7> kTens{{{100, "kant", ""},
                                 {80, "pewar-ugent", " ha "},
                                 {60, "tri-ugent", " ha "},
                                 {50, "hanter-kant", " ha "},
                                 {40, "daou-ugent", " ha "},
                                 {30, "tregont", " ha "},
                                 {20, "warn-ugent", " "}}};

std::string wordsOf(int n) {
    if (n <= 20) return std::string(kUnits[n]);
    for (const Tens& tens : kTens) {
        if (n < tens.value) continue;
        if (n == tens.value) return std::string(tens.words);
        return std::string(kUnits[n - tens.value]) + std::string(tens.joint) + std::string(tens.words);
    }
    return {};
}

// Keyed by the exact text of each number, so "01", " 1" or "1.0" find nothing.
const std::map<std::string, std::string, std::less<>>& table() {
    static const auto words = [] {
        std::map<std::string, std::string, std::less<>> m;
        for (int n = 1; n <= 100; ++n) m.emplace(std::to_string(n), wordsOf(n));
        return m;
    }();
    return words;
}

}  // namespace

std::optional<std::string> bretonNumberWords(std::string_view key) {
    auto found = table().find(key);
    if (found == table().end()) return std::nullopt;
    return found->second;
}

}  // namespace games::oskaret
