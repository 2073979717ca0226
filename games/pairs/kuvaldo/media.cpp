// The numbered sounds, pictures and messages of the game, and its number
// words.
#include <algorithm>
#include <array>
#include <utility>

#include "frame/number_words.h"
#include "games/pairs/kuvaldo/kuvaldo.h"
#include "games/pairs/kuvaldo/places.h"

namespace games {

namespace {

using frame::Match;

// No sound flag: every call with a key plays. Callers pass texts; the keys
// match as numbers.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(Match::AsNumber, {
        {"1", "Sonerezh\\distagadur\\distagadur8.wav"},
        {"2", "Sonerezh\\distagadur\\distagadur9.wav"},
        {"3", "sonerezh\\sonerezh4\\musik2.wav"},
        {"4", "sonerezh\\sonerezh4\\musik4.wav"},
        {"5", "sonerezh\\sonerezh4\\musik5.wav"},
        {"6", "sonerezh\\sonerezh4\\musik6.wav"},
        {"7", "sonerezh\\distagadur\\distagadur16.wav"},
        {"8", "sonerezh\\sonerezh4\\musik3.wav"},
    });
    return table;
}

constexpr const char* kFish = "skeudenn\\skeu4\\skeudenn3.wmf";

const frame::PictureTable& pictures() {
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries;
        for (int box = 1; box <= 8; ++box) entries.push_back({std::to_string(box + 2), kuvaldo::kFishBoxes[box - 1], kFish});
        entries.push_back({"13", "Image3", "skeudenn\\skeu4\\skeudenn3.jpg"});
        entries.push_back({"14", "Image4", "skeudenn\\skeu4\\skeudenn3.bmp"});
        entries.push_back({"15", "Image17", "skeudenn\\skeu4\\skeudenn4.bmp"});
        return frame::PictureTable(Match::AsText, std::move(entries));
    }();
    return table;
}

// Picture "1" loads the one card back into every back image.
constexpr std::string_view kBackKey = "1";
constexpr const char* kBack = "skeudenn\\skeu4\\Skeu2.jpg";

const std::array<const char*, 8> kFishCounts{"Ur pesk zo.",    "Daou besk zo.",     "Tri fesk zo.",   "Pewar fesk zo.",
                                             "Pemp pesk zo.", "C'hwec'h pesk zo.", "Seizh pesk zo.", "Eizh pesk zo."};

// Messages "1" to "9", in Breton only.
const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        std::vector<frame::Message> list;
        for (int n = 1; n <= 8; ++n) list.push_back({std::to_string(n), {{"1", {{"Label36", kFishCounts[n - 1]}}}}});
        list.push_back({"9", {{"1", {{"Label36", "Klaskit ar memez kartennoù."}}}}});
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

// The victory texts, written whatever the language labels hold.
const frame::MessageTable& victoryTexts() {
    static const frame::MessageTable table(
        Match::AsText, {{"10", {{"", {{"Label39", "Braw ! Gounezet ho peus!"}, {"Label40", "Waet eo ar maout genoc'h !"}}}}}});
    return table;
}

// The number words by language code; French ("4") has none.
const std::array<std::pair<std::string_view, const frame::numberWords::Words*>, 5> kWordsByLanguage{{
    {"1", &frame::numberWords::breton},
    {"2", &frame::numberWords::dutch},
    {"3", &frame::numberWords::gascon},
    {"5", &frame::numberWords::tahitian},
    {"6", &frame::numberWords::piedmontese},
}};

}  // namespace

void Kuvaldo::son(const frame::Key& number) { sounds().play(form(), number); }

void Kuvaldo::skeud(const frame::Key& number) {
    if (number.text == kBackKey) {
        for (int code = kuvaldo::kFirstCard; code <= kuvaldo::kLastCard; ++code)
            form().loadPicture(kuvaldo::backImage(code), kBack);
        return;
    }
    pictures().load(form(), number);
}

void Kuvaldo::msg(const frame::Key& number) {
    const bool breton = c("Label34").caption == "1" && c("Label37").caption == "1";
    if (breton) messages().show(form(), number, "1");
    victoryTexts().show(form(), number, "");
}

// Writes the count's word in the language of Label34; in Breton, zero also
// resets the digit counter.
void Kuvaldo::niv(std::string_view count) {
    const std::string& language = c("Label34").caption;
    const auto n = frame::numberWords::countOf(count);
    const auto words = std::find_if(kWordsByLanguage.begin(), kWordsByLanguage.end(),
                                    [&](const auto& entry) { return entry.first == language; });
    if (!n || words == kWordsByLanguage.end()) return;
    c("Label35").caption = (*words->second)[*n];
    if (*n == 0 && words->first == "1") c("Label38").caption = "0";
}

}  // namespace games
