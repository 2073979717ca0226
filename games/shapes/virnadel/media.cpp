// The numbered sounds, frames and messages of Virnadel.
#include <string>
#include <vector>

#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {

using frame::Match;
using frame::Message;
using frame::Property;

// The lambda runs on the first call only. Later calls return the same table, so the list of
// entries is built once for all instances of the game.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        std::vector<frame::SoundTable::Entry> entries;
        // The number is both the key and part of the file name: 51 gives son51.wav in sonerezh12.
        auto add = [&](int n) { entries.push_back({std::to_string(n), "Sonerezh\\sonerezh12\\son" + std::to_string(n) + ".wav"}); };
        // Number 2 sounds on a hit and number 4 with the victory's texts.
        for (int n = 1; n <= 6; ++n) add(n);
        // The creatures' names, then the instructions of the forty shapes.
        for (int n = 51; n <= 99; ++n) add(n);
        // This one lies in sonerezh0, so it cannot go through add(), which has sonerezh12 built
        // in.
        entries.push_back({"200", "Sonerezh\\sonerezh0\\son200.wav"});
        return frame::SoundTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

// Frame numbers differ from the numbers in the files' names.
const frame::PictureTable& frames() {
    // Built once, like the sounds. Each entry ties a frame number to one control and one file.
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries;
        auto add = [&](int number, const char* image, const std::string& file) {
            entries.push_back({std::to_string(number), image, "skeudenn\\skeu10\\" + file});
        };
        // Pairs `count` consecutive frame numbers with as many consecutive files. With 21, 3 and
        // 20, frame 21 is skeu20.jpg, 22 is skeu21.jpg and 23 is skeu22.jpg.
        auto run = [&](int first, int count, const char* image, int firstFile) {
            for (int k = 0; k < count; ++k) add(first + k, image, "skeu" + std::to_string(firstFile + k) + ".jpg");
        };
        run(1, 6, "Image40", 39);   // victory, first stage
        run(7, 3, "Image41", 51);   // victory, crossing
        // From here on, each first number and count must agree with firstFrame and phases in
        // kCreatures: the squid has 11 and 5 in both places.
        run(11, 5, "Image16", 11);  // squid
        run(16, 3, "Image4", 5);    // dolphin
        run(21, 3, "Image21", 20);  // starfish
        run(24, 3, "Image24", 24);  // octopus
        run(27, 3, "Image35", 36);  // seaweed
        run(30, 3, "Image28", 27);  // frogman
        run(33, 3, "Image11", 16);  // fish
        run(36, 3, "Image2", 45);   // helmet diver
        run(39, 3, "Image6", 8);    // scallop
        // The sand's files have another name and type, so run() does not fit. Frame 42 is
        // sable1.bmp, and 42 is also the scallop's firstSandFrame.
        for (int k = 0; k < 3; ++k) add(42 + k, "Image3", "sable" + std::to_string(k + 1) + ".bmp");
        return frame::PictureTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

// The instruction of each shape, by step (rows) and family (disk, square,
// triangle, rectangle).
constexpr const char* kInstructions[10][4] = {
    {"Klikit war ar c'hant melen!", "Klikit war ar c'harrez glaz!", "Klikit war an tric'hogn melen!", "Klikit war an reizhkogn melen!"},
    {"Klikit war ar c'hant gwer!", "Klikit war ar c'harrez melen!", "Klikit war an tric'hogn ruz!", "Klikit war an reizhkogn glaz!"},
    {"Klikit war ar c'hant ruz!", "Klikit war ar c'harrez ruz!", "Klikit war an tric'hogn gwer!", "Klikit war an reizhkogn gwer!"},
    {"Klikit war ar c'hant gwer!", "Klikit war ar c'harrez gwer!", "Klikit war an tric'hogn glaz!", "Klikit war an reizhkogn ruz!"},
    {"Klikit war ar c'hant glas!", "Klikit war ar c'harrez glaz!", "Klikit war an tric'hogn melen!", "Klikit war an reizhkogn melen!"},
    {"Klikit war ar c'hant melen!", "Klikit war ar c'harrez ruz!", "Klikit war an tric'hogn ruz!", "Klikit war an reizhkogn glaz!"},
    {"Klikit war ar c'hant ruz!", "Klikit war ar c'harrez melen!", "Klikit war an tric'hogn gwer!", "Klikit war an reizhkogn gwer!"},
    {"Klikit war ar c'hant gwer!", "Klikit war ar c'harrez gwer!", "Klikit war an tric'hogn glaz!", "Klikit war an reizhkogn ruz!"},
    {"Klikit war ar c'hant glas!", "Klikit war ar c'harrez glaz!", "Klikit war an tric'hogn melen!", "Klikit war an reizhkogn ruz!"},
    {"Klikit war ar c'hant melen!", "Klikit war ar c'harrez melen!", "Klikit war an tric'hogn ruz!", "Klikit war an reizhkogn glaz!"},
};

// Files the assignments under the single language "1", the value niv_yezh has in the design.
Message breton(std::string number, std::vector<frame::Assignment> assignments) {
    return {std::move(number), {{"1", std::move(assignments)}}};
}

// A creature's tool tip has the same number as its spoken name in sounds(), so 51 stands for the
// diver in both.
const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        std::vector<Message> list{
            breton("4", {{"Label1", "Braw ! Gounezet ho peus!"}, {"Label2", "Waet eo ar maout genoc'h !"}}),
            breton("20", {{"K_Kuitaad", "Kuitaad"}}),
            breton("51", {{"Image2", "ur splujer gwisket", Property::ToolTip}}),
            breton("52", {{"Image28", "un den-ran", Property::ToolTip}}),
            breton("53", {{"Image4", "un daofin", Property::ToolTip}}),
            breton("54", {{"Image16", "ur stivelleg", Property::ToolTip}}),
            breton("55", {{"Image21", "ur steredenn-vor", Property::ToolTip}}),
            breton("56", {{"Image35", "bezhin", Property::ToolTip}}),
            breton("57", {{"Image24", "ur morgazh", Property::ToolTip}}),
            breton("58", {{"Image11", "ur pesk", Property::ToolTip}}),
            breton("59", {{"Image6", "ur grogenn Sant-Jakez", Property::ToolTip}}),
        };
        // The number must follow the formula in skeudenn(), which shows and speaks the same code.
        // Family 2 at step 3 gives 50 + 20 + 2 = 72 and takes its text from row 2, column 1. Step
        // 10 adds only 9, so each family keeps to its own ten numbers, 60 to 99 in all, clear of
        // the creatures' 51 to 59.
        for (int family = 1; family <= 4; ++family)
            for (int step = 1; step <= 10; ++step)
                list.push_back(breton(std::to_string(50 + 10 * family + step - 1),
                                      {{"Image5", kInstructions[step - 1][family - 1], Property::ToolTip}}));
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

}  // namespace

// The number alone selects the file; skeudenn() passes the same code here and to msg().
void Virnadel::son(const frame::Key& number) { sounds().play(form(), number); }

// Callers name no control, because the table entry for the number holds it.
void Virnadel::skeu(const frame::Key& number) { frames().load(form(), number); }

// Message 4, the victory's texts, also speaks them.
void Virnadel::msg(const frame::Key& number) {
    const std::string& language = c("niv_yezh").caption;
    messages().show(form(), number, language);
    // Other messages stay silent here and leave the sound to the caller, as skeudenn() does by
    // calling son() after msg().
    if (number.text == "4" && language == "1") son(4);
}

}  // namespace games
