// The numbered sounds, pictures and messages of Kestrove.
#include <string>
#include <vector>

#include "games/geography/kestrove/kestrove.h"

namespace games {

namespace {

using frame::Assignment;
using frame::Match;
using frame::Message;

// The table is built once, on the first call, and kept. Signals and country names share one set of
// keys, so a label's number must not fall within 1 to 15.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        const char* const folder = "Sonerezh\\sonerezh3\\";
        // The file names' digits are not the sound numbers.
        const char* const signals[] = {"Musik8",  "Musik2",  "Musik5",  "Musik3",  "Musik1",
                                       "Musik9",  "Musik7",  "Musik10", "Musik11", "Musik12",
                                       "Musik13", "Musik14", "Musik15", "Musik16", "Musik6"};
        std::vector<frame::SoundTable::Entry> entries;
        // The place in the list decides the number: sound 1 plays Musik8.wav and sound 15 plays
        // Musik6.wav. Inserting a name would shift every sound after it.
        for (int n = 1; n <= 15; ++n) entries.push_back({std::to_string(n), folder + std::string(signals[n - 1]) + ".wav"});
        // Each country's spoken name, numbered after its label.
        for (const auto& label : kestrove::countryLabels()) {
            // The label's number is both the key and the end of the file name, so label 20 would
            // play bro20.wav.
            const std::string number = std::to_string(label.number);
            entries.push_back({number, folder + std::string("bro") + number + ".wav"});
        }
        return frame::SoundTable(Match::AsNumber, std::move(entries), "Label2");
    }();
    return table;
}

// Each entry gives a number, the control that receives the picture, and the file. The number need
// not match the file's digit: 11 loads skeu8.jpg into Image1. Numbers 8 to 10 have no entry.
const frame::PictureTable& pictures() {
    static const frame::PictureTable table(Match::AsText, {{"1", "Image16", "skeudenn\\Skeu3\\skeu1.bmp"},
                                                           {"2", "Image16", "skeudenn\\Skeu3\\skeu2.bmp"},
                                                           {"3", "Image16", "skeudenn\\Skeu3\\skeu3.jpg"},
                                                           {"4", "Image16", "skeudenn\\Skeu3\\skeu4.bmp"},
                                                           {"5", "Image16", "skeudenn\\Skeu3\\skeu5.bmp"},
                                                           {"6", "Image16", "skeudenn\\Skeu3\\skeu6.jpg"},
                                                           {"7", "Image20", "skeudenn\\skeu3\\skeu7.wmf"},
                                                           {"11", "Image1", "skeudenn\\skeu3\\skeu8.jpg"}});
    return table;
}

// A message with a Breton text only.
Message breton(const char* number, const char* target, const char* text) { return {number, {{"1", {{target, text}}}}}; }

// A message holds variants by key, and each variant lists the controls to fill with their texts.
// Keys are compared with the caption of Label1, as msg passes it: "1" carries the Breton texts and
// "4" the French ones where there are any. One message can fill several controls, and not the same
// ones in each variant: 37 sets Label28 and Label22 under "1", but Label28 and Label11 under "4".
const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        std::vector<Message> list{
            {"34", {{"1", {{"Label28", "Achuet eo an amzer !"}}}, {"2", {{"Label28", ""}}}, {"3", {{"Label28", ""}}}, {"4", {{"Label28", ""}}}}},
            {"35", {{"1", {{"Form1", "Kestrove"}}}, {"2", {{"Form1", ""}}}, {"3", {{"Form1", ""}}}, {"4", {{"Form1", ""}}}}},
            {"36", {{"1", {{"Label28", "Siwazh ! Kollet ho peus !"}, {"Label22", "Laoskit ho tro !"}}}}},
            {"37",
             {{"1", {{"Label28", "Braw ! Gounezet ho peus!"}, {"Label22", "Waet eo ar maout genoc'h !"}}},
              {"2", {{"Label11", ""}}},
              {"3", {{"Label11", ""}}},
              {"4", {{"Label28", "Bravo ! Tu as gagné !"}, {"Label11", "Regarde le beau bélier !"}}}}},
            {"38", {{"1", {{"Label9", "Taolioù-añsi"}}}, {"2", {{"Label9", ""}}}, {"3", {{"Label9", ""}}}, {"4", {{"Label9", "Coups d'essai"}}}}},
            {"50", {{"1", {{"Frame2", "Ho kont"}}}, {"2", {{"Frame2", "Ho kont"}}}, {"3", {{"Frame2", "Ho kont"}}}, {"4", {{"Frame2", "Ho kont"}}}}},
            breton("51", "Label27", "ar lama"),
            breton("52", "Frame3", "Amzer"),
            breton("53", "Frame3", "Gwraet ho peus"),
            breton("54", "Label24", "eilenn"),
            breton("55", "Label28", "N'eo ket ar c'hevandir-mañ"),
            breton("56", "Label27", "An arzh"),
            breton("57", "Label27", "Ar marc'h"),
            breton("58", "Label27", "Ar c'hangourou"),
            breton("59", "Label27", "Ar panda"),
            breton("60", "Label27", "Ar jirafenn"),
        };
        // The country names, 100 to 241, in Breton only.
        for (const auto& label : kestrove::countryLabels()) {
            // The target is the label's control and the text is its name from countryLabels, so a
            // country added there gets its message here without a new line. The message number
            // comes from nameMessage and is not the label's own number, which is the key of the
            // spoken name in sounds.
            const std::string name = kestrove::labelName(label.number);
            list.push_back({std::to_string(kestrove::nameMessage(label.number)), {{"1", {{name, label.name}}}}});
        }
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

}  // namespace

void Kestrove::son(const frame::Key& number) { sounds().play(form(), number); }

void Kestrove::skeud(const frame::Key& number) { pictures().load(form(), number); }

// The caption of Label1 is read at each call, so a change of language there applies from the next
// message on; texts already shown are not redone here.
void Kestrove::msg(const frame::Key& number) { messages().show(form(), number, c("Label1").caption); }

}  // namespace games
