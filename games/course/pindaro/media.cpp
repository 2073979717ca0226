// The numbered sounds, messages and picture of Pindaro.
#include <array>
#include <string>
#include <vector>

#include "games/course/pindaro/pindaro.h"

namespace games {

namespace {

using frame::Match;
using frame::Message;
using frame::Property;

// From sound 22 on, the file number is not the sound number.
const frame::SoundTable& sounds() {
    // The lambda runs once, on the first call, and every later call gets a reference to the same
    // finished table.
    static const frame::SoundTable table = [] {
        const std::string folder = "sonerezh\\sonerezh8\\";
        std::vector<frame::SoundTable::Entry> entries;
        // These sounds play the file of their own number: 16 plays son16.wav. Numbers 12 to 15 and
        // 17 are left out on purpose, as their files belong to other sounds below.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 18, 19, 20, 21})
            entries.push_back({std::to_string(n), folder + "son" + std::to_string(n) + ".wav"});
        // Pairs of sound number and file number. Sounds 22 to 26 take the files skipped above, and
        // from 27 on the file is five lower: 27 plays son22.wav and 33 plays son28.wav.
        constexpr std::array<std::pair<int, int>, 12> kRenumbered{
            {{22, 12}, {23, 13}, {24, 14}, {25, 15}, {26, 17}, {27, 22}, {28, 23}, {29, 24}, {30, 25}, {31, 26}, {32, 27}, {33, 28}}};
        for (auto [sound, file] : kRenumbered)
            entries.push_back({std::to_string(sound), folder + "son" + std::to_string(file) + ".wav"});
        return frame::SoundTable(Match::AsText, std::move(entries));
    }();
    return table;
}

const frame::PictureTable& pictures() {
    static const frame::PictureTable table(Match::AsText, {{"1", "skeudenn18", "skeudenn\\skeu7\\skeu1.jpg"}});
    return table;
}

// Makes a message with a single language variant, "1". That is the value Form_Load writes into
// niv_yezh, which msg passes on as the language.
Message breton(const char* number, std::vector<frame::Assignment> assignments) {
    return {number, {{"1", std::move(assignments)}}};
}

const frame::MessageTable& messages() {
    // Each assignment gives a control, a value and, where needed, the property to set. One message
    // may set several properties of one control, as 20 does with Label17.
    static const frame::MessageTable table(
        Match::AsText,
        {breton("4", {{"Label50", "Braw ! Gounezet ho peus!"}, {"Label51", "Waet eo an dremedal genoc'h !"}}),
         breton("19", {{"Image25", "Nevez", Property::ToolTip}}),
         breton("20", {{"Label17", "Kuitaad"},
                       {"Label17", "1", Property::FontBold},
                       {"Label17", "14", Property::FontSize},
                       {"Label17", "255", Property::ForeColor},
                       {"Label17", "0", Property::BackStyle}}),
         breton("21", {{"Label56", "Pneu krevet.  "}}),
         breton("22", {{"Label56", "Boujïenn da chañch.  "}}),
         breton("23", {{"Label56", "Pilaoueg diskarget.  "}}),
         breton("24", {{"Label57", "  Distro d'an aplud."}}),
         breton("25", {{"Label63", "ur bilaoueg"}}),
         breton("26", {{"Label64", "ur rod sikour"}}),
         breton("27", {{"Label62", "ur voujïenn"}}),
         breton("28", {{"Label61", "un divourderez"}}),
         breton("29", {{"Image15", "Adchelaou", Property::ToolTip}}),
         breton("30", {{"Image10", "Dorn-nevez", Property::ToolTip}}),
         breton("31", {{"Label12", "Livoù", Property::ToolTip}})});
    return table;
}

// The breakdown messages write the breakdown type whatever the language.
constexpr std::array<std::pair<const char*, const char*>, 3> kBreakdownTypes{{{"21", "1"}, {"22", "2"}, {"23", "3"}}};

}  // namespace

// Sounds 1 to 4 keep the colour for the replay; 10 and 11 leave it nothing.
void Pindaro::son(const frame::Key& number) {
    sounds().play(form(), number);
    const std::string& n = number.text;
    // Any other number, such as the 8 of a click on the decor, leaves Label19 as it was, so the
    // last colour can still be replayed.
    if (n == "1" || n == "2" || n == "3" || n == "4")
        c("Label19").caption = n;
    else if (n == "10" || n == "11")
        c("Label19").caption = "10";
}

void Pindaro::msg(const frame::Key& number) {
    // The language is read afresh on each call, so niv_yezh must be filled in before the first
    // message is shown.
    const std::string language = c("niv_yezh").caption;
    messages().show(form(), number, language);
    // Message 22, for instance, also writes "2" into Label18; a message outside this list leaves
    // the type untouched.
    for (const auto& [message, type] : kBreakdownTypes)
        if (number.text == message) c("Label18").caption = type;
}

void Pindaro::skeud(const frame::Key& number) { pictures().load(form(), number); }

}  // namespace games
