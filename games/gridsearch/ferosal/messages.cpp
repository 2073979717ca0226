// Ferosal's message table: Breton only, some entries by scenario, the
// not-here sentence also by the finds so far; an entry writes its captions,
// then speaks its sentence through `son`.
#include <array>
#include <vector>

#include "frame/state_text.h"
#include "games/gridsearch/ferosal/ferosal.h"

namespace games {

namespace {

// Turns a message number into caption changes and, for entries that have one, a sound number
// passed to `son`. Plain entries, entries with one column per scenario, and the four rows of
// message 10 sit in separate tables, which `msg` tries in that order until one matches. Language,
// scenario and finds are not parameters: `msg` reads them from `Label34`, `Label48` and `Text1` at
// each call, so a caller must bring those controls up to date before it asks for a message.
struct Caption {
    const char* target;  // a control, or "Form1" for the window's caption
    const char* text;
};

// Entries that apply whatever the scenario.
struct Plain {
    const char* number;
    std::vector<Caption> captions;
    const char* sound;  // nullptr: silent
};

const std::vector<Plain>& plainEntries() {
    // Built once, at the first call, and shared by later ones; the vector inside each entry rules
    // out a constexpr table.
    static const std::vector<Plain> entries{
        {"1", {{"Label30", "Loened"}}, nullptr},
        {"3",
         {{"Label32", ""}, {"Label33", ""}, {"Label36", "Siwazh ! Kollet ho peus !"}, {"Label50", "Laoskit ho tro !"}},
         "39"},
        {"4", {{"Label32", "Braw ! Gounezet ho peus!"}, {"Label33", "Waet eo ar maout genoc'h !"}}, "38"},
        {"9", {{"Label33", "Setu ar bederved."}}, nullptr},
        {"11", {{"Label5", "Taoloù-añsi"}}, nullptr},
        {"12", {{"Frame1", "Kont"}}, nullptr},
        {"13", {{"Form1", "Ferosal - 2.0."}}, nullptr},
    };
    return entries;
}

// Entries chosen by the scenario, 1 to 5: one caption each, and the sentence
// spoken after it.
struct ByScenario {
    const char* number;
    const char* target;
    // Both arrays are indexed by scenario - 1, so scenario 4 reads element 3: message 6 then
    // writes "Setu an heni kentañ." and speaks "91". A null sound leaves the caption silent.
    std::array<const char*, 5> texts;
    std::array<const char*, 5> sounds;
};

// Value-initialised, so all five pointers are null. Messages 14 to 17 use it because `karotes`
// asks for them straight after 6 to 9, and a sound here would come on top of the sentence just
// requested.
constexpr std::array<const char*, 5> kSilent{};

const std::vector<ByScenario>& scenarioEntries() {
    static const std::vector<ByScenario> entries{
        {"5", "Label32",
         {"E-menn ema ar peder c'harotenn ?", "E-menn ema ar peder bananenn ?", "E-menn ema ar peder orañjenn ?",
          "E-menn ema ar pewar aval ?", "E-menn ema ar peder c'helionenn ?"},
         {nullptr, "47", nullptr, nullptr, nullptr}},
        {"6", "Label33",
         {"Setu an heni gentañ.", "Setu an heni gentañ.", "Setu an heni gentañ.", "Setu an heni kentañ.", "Setu an heni gentañ."},
         {"71", "77", "84", "91", "98"}},
        {"7", "Label33", {"Setu an eil.", "Setu an eil.", "Setu an eil.", "Setu an eil.", "Setu an eil."}, {"72", "78", "85", "92", "99"}},
        {"8", "Label33",
         {"Setu an deirved.", "Setu an deirved.", "Setu an deirved.", "Setu an trived.", "Setu an deirved."},
         {"73", "79", "86", "93", "108"}},
        {"14", "Label1", {"Ur garotenn", "Ur vananenn", "Un orañjenn", "Un aval", "Ur gelionenn"}, kSilent},
        {"15", "Label2", {"Diw garotenn", "Diw vananenn", "Diw orañjenn", "Daou aval", "Diw gelionenn"}, kSilent},
        {"16", "Label3", {"Teir c'harotenn", "Teir bananenn", "Teir orañjenn", "Tri aval", "Teir c'helionenn"}, kSilent},
        {"17", "Label4", {"Peder c'harotenn", "Peder bananenn", "Peder orañjenn", "Pewar aval", "Peder c'helionenn"}, kSilent},
    };
    return entries;
}

// Message 10 by the finds so far, 0 to 3: the next item is not here.
const std::array<ByScenario, 4>& notHereSentences() {
    // The row index is the number of finds, so the order of the rows matters: two finds pick row
    // 2, "An deirved". The number in these rows is not compared; `msg` tests for "10" itself.
    static const std::array<ByScenario, 4> rows{{
        {"10", "Label33",
         {"An heni gentañ n'eo ket amañ.", "An heni gentañ n'eo ket amañ.", "An heni gentañ n'eo ket amañ.",
          "An heni kentañ n'eo ket amañ.", "An heni gentañ n'eo ket amañ."},
         {"74", "80", "87", "94", "109"}},
        {"10", "Label33",
         {"An eil n'eo ket amañ.", "An eil n'eo ket amañ.", "An eil n'eo ket amañ.", "An eil n'eo ket amañ.", "An eil n'eo ket amañ."},
         {"35", "81", "88", "95", "110"}},
        {"10", "Label33",
         {"An deirved n'eo ket amañ.", "An deirved n'eo ket amañ.", "An deirved n'eo ket amañ.", "An trived n'eo ket amañ.",
          "An deirved n'eo ket amañ."},
         {"75", "82", "89", "96", "111"}},
        {"10", "Label33",
         {"Ar bederved n'eo ket amañ.", "Ar bederved n'eo ket amañ.", "Ar bederved n'eo ket amañ.", "Ar pewarved n'eo ket amañ.",
          "Ar bederved n'eo ket amañ."},
         {"76", "83", "90", "97", "112"}},
    }};
    return rows;
}

}  // namespace

// Numbers are matched as exact text, so "05" or "5 " finds no entry, and a number in none of the
// tables changes nothing.
void Ferosal::msg(const frame::Key& number) {
    const std::string language = c("Label34").caption;
    // Zero stands for no usable scenario; texts such as "0", "6" or "Label48" end up there.
    const int scenario = frame::exactNumber(c("Label48").caption, 5);
    auto write = [this](const Caption& caption) {
        // Compares the characters, not the pointers. The window's caption is not held by a
        // control, so it needs its own branch.
        if (std::string_view(caption.target) == form().window().name)
            form().window().caption = caption.text;
        else
            c(caption.target).caption = caption.text;
    };
    auto speakByScenario = [&](const ByScenario& entry) {
        // Must come before the lookups: scenario 0 would index the arrays at -1.
        if (scenario == 0) return;
        write({entry.target, entry.texts[scenario - 1]});
        if (const char* sound = entry.sounds[scenario - 1]) son(sound);
    };

    for (const Plain& entry : plainEntries()) {
        if (number.text != entry.number) continue;
        // Checked after the number has matched, so another language ends the search here instead
        // of going on to the other tables.
        if (language != "1") return;
        for (const Caption& caption : entry.captions) write(caption);
        if (entry.sound) son(entry.sound);
        return;
    }
    for (const ByScenario& entry : scenarioEntries()) {
        if (number.text != entry.number) continue;
        if (language == "1") speakByScenario(entry);
        return;
    }
    if (number.text != "10" || language != "1") return;
    const double finds = frame::numberOf(c("Text1").text);
    // Four finds, or a value that is not whole, equals none of 0 to 3, so nothing is written and
    // the row index stays in range.
    for (int count = 0; count < 4; ++count)
        if (finds == count) speakByScenario(notHereSentences()[count]);
}

}  // namespace games
