// The numbered sounds, the collection pictures with their counts, and the
// texts.
#include <array>
#include <string>

#include "frame/state_text.h"
#include "games/exercises/cavelmo/cavelmo.h"
#include "games/exercises/cavelmo/layout.h"

namespace games {

namespace {

using frame::Match;

// The table is built on the first call and then shared by all later ones.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        const std::string folder = "sonerezh\\sonerezh11\\";
        std::vector<frame::SoundTable::Entry> entries;
        auto add = [&](int number, const std::string& file) { entries.push_back({std::to_string(number), folder + file}); };
        for (int n = 1; n <= 6; ++n) add(n, "son" + std::to_string(n) + ".wav");
        add(7, "son0.wav");
        // Numbers 8 to 17 play 1.wav to 10.wav. compare() relies on this offset of 7 when it
        // speaks the target.
        for (int n = 1; n <= 10; ++n) add(7 + n, std::to_string(n) + ".wav");  // the spoken numbers
        // Sound 18 plays son7.wav and 26 plays son15.wav.
        for (int n = 18; n <= 26; ++n) add(n, "son" + std::to_string(n - 11) + ".wav");
        return frame::SoundTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

// The collection pictures 1 to 40, four a deal, and the count each shows.
struct Collection {
    // The digit in a file name is not its count: e4.bmp shows 7 objects and h4.bmp 10.
    const char* file;
    int count;
};
// Order matters: entry i is picture i + 1, and a DealRow names the first of four neighbours. The
// counts within a group must differ, so that one picture alone matches the target, and must agree
// with kPickerValues: pictures 17 to 20 hold 7, 6, 5, 3 and picker 6 draws from 3, 5, 6, 7.
constexpr std::array<Collection, 40> kCollections{{
    {"a1.bmp", 2}, {"a2.bmp", 3}, {"a3.bmp", 4}, {"a4.bmp", 5},
    {"b2.bmp", 3}, {"b1.bmp", 2}, {"b3.bmp", 4}, {"b4.bmp", 5},
    {"c3.bmp", 3}, {"c1.bmp", 1}, {"c2.bmp", 2}, {"c4.bmp", 4},
    {"d4.bmp", 5}, {"d1.bmp", 2}, {"d2.bmp", 3}, {"d3.bmp", 4},
    {"e4.bmp", 7}, {"e3.bmp", 6}, {"e2.bmp", 5}, {"e1.bmp", 3},
    {"f2.bmp", 4}, {"f4.bmp", 8}, {"f1.bmp", 2}, {"f3.bmp", 6},
    {"g3.bmp", 5}, {"g4.bmp", 7}, {"g2.bmp", 3}, {"g1.bmp", 1},
    {"h1.bmp", 1}, {"h2.bmp", 3}, {"h3.bmp", 5}, {"h4.bmp", 10},
    {"i3.bmp", 3}, {"i1.bmp", 1}, {"i2.bmp", 2}, {"i4.bmp", 4},
    {"j4.bmp", 9}, {"j1.bmp", 3}, {"j3.bmp", 7}, {"j2.bmp", 5},
}};

const frame::PictureTable& collections() {
    static const frame::PictureTable table = [] {
        const std::string folder = "skeudenn\\skeu11\\";
        std::vector<frame::PictureTable::Entry> entries;
        // The remainder assigns the answer picture: for picture 18, i is 17 and 17 % 4 is 1, so
        // e3.bmp goes to Image7.
        for (std::size_t i = 0; i < kCollections.size(); ++i)
            entries.push_back({std::to_string(i + 1), cavelmo::kAnswers[i % 4].image, folder + kCollections[i].file});
        // Lies beyond the 40 collections, so it has no count to go with it.
        entries.push_back({"41", "Image10", folder + "skeu.gif"});
        return frame::PictureTable(Match::AsText, std::move(entries));
    }();
    return table;
}

// The outer key is the message number, the inner one the value of niv_yezh. An entry sets a
// caption unless it names another property, as message 7 does with its tooltip.
const frame::MessageTable& messages() {
    static const frame::MessageTable table({
        {"4", {{"1", {{"Label5", "Braw ! Gounezet ho peus!"}, {"Label9", "Waet eo an arzh gwenn genoc'h !"}}}}},
        {"5", {{"1", {{"Frame1", "Taolioù-añsi"}}}}},
        {"6", {{"1", {{"Frame2", "Kont"}}}}},
        {"7", {{"1", {{"Image31", "Nevez", frame::Property::ToolTip}}}}},
        {"200", {{"1", {{"Term_skramm", "Skramm 640 x 480"}}}}},
    });
    return table;
}

}  // namespace

void Cavelmo::son(const frame::Key& number) { sounds().play(form(), number); }

// The picture first, then its count.
void Cavelmo::skeud(const frame::Key& number) {
    collections().load(form(), number);
    // Uses the same remainder as collections(), so count and picture land on the same answer:
    // picture 18 writes 6 to niv_image2. A result of 0 leaves the counts alone.
    if (const int n = frame::exactNumber(number.text, static_cast<int>(kCollections.size())))
        c(cavelmo::kAnswers[(n - 1) % 4].count).caption = std::to_string(kCollections[n - 1].count);
}

void Cavelmo::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
