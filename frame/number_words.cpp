/*
 * Holds the words as fixed arrays indexed by the count, and turns a text into such an index.
 * countOf gives nullopt for a text that is no count, so test its result before indexing a table.
 * The word found may itself be empty in the tables that leave counts blank.
 */
#include "frame/number_words.h"

#include "frame/state_text.h"

namespace frame::numberWords {

// Position carries the meaning in all these tables. An array with too few initialisers still
// compiles and fills its tail with empty words, so a dropped word would shift every later one down
// by one count.
const Words breton = {"zero",     "unan",    "daou",     "tri",     "pewar",     "pemp",    "c'hwec'h",
                      "seizh",    "eizh",    "naw",      "deg",     "unneg",     "daou-zeg", "tri-zeg",
                      "pewarzeg", "pempzeg", "c'hwe-zeg", "seiteg", "triwec'h", "naonteg", "ugent"};

const Words dutch = {"nul",      "ëen",     "twee",    "drie",      "vier",    "vyf",       "zes",
                     "zeven",    "acht",    "negen",   "tien",      "elf",     "twaalf",    "dertien",
                     "veertien", "vyftien", "zestien", "zeventien", "achtien", "negentien", "twintig"};

const Words gascon = {"zero",    "Un",     "dus",   "tres",       "quate",       "cinc",       "sheis",
                      "sèt",     "ueit",   "nau",   "dètz",       "onze",        "dotze",      "tretze",
                      "catorze", "quinze", "setze", "dètz-e-sèt", "dètz-e-ueit", "dètz-e-nau", "vint"};

// From 11 to 19 the word is the ten, "ma" and the unit: 15 is "'ahuru ma pae". 1 is "hoe" there
// too, and 20 is "piti 'ahuru".
const Words tahitian = {"aore",           "hoe",           "piti",           "toru",           "maha",
                        "pae",            "ono",           "hitu",           "va'u",           "iva",
                        "'ahuru",         "'ahuru ma hoe", "'ahuru ma piti", "'ahuru ma toru", "'ahuru ma maha",
                        "'ahuru ma pae",  "'ahuru ma ono", "'ahuru ma hitu", "'ahuru ma va'u", "'ahuru ma iva",
                        "piti 'ahuru"};

const Words piedmontese = {"zero",       "un",      "doi",    "tre",     "quat",   "sinch",   "ses",
                           "sèt",        "eut",     "neuv",   "dess",    "ondess", "dodess",  "tërdess",
                           "quatòrdess", "quindess", "sëddess", "dissèt", "disdeut", "disneuv", "vint"};

// The blanks from 11 on are real entries: english[11] is a valid index that yields an empty word.
const Words english = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eigth", "nine", "ten",
                       "",     "",    "",    "",      "",     "",     "",    "",      "",      ""};

// The two leading blanks keep "zwei" at index 2 and "drei" at index 3.
const Words german = {"", "", "zwei", "drei", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

const Words french = {"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",     "six",
                      "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",    "treize",
                      "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"};

std::optional<int> countOf(std::string_view text) {
    // Zero needs its own test, because the condition below takes a result of 0 as no match.
    if (text == "0") return 0;
    // The limit is the last index of Words.
    if (const int n = exactNumber(text, 20)) return n;
    return std::nullopt;
}

}  // namespace frame::numberWords
