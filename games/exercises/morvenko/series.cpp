// The four series of characters, one per level. An entry is drawn when r is
// below its own threshold and at or above the one before; the last entry of
// each series takes every value left.
#include <span>
#include <string>
#include <vector>

#include "frame/random.h"
#include "games/exercises/morvenko/morvenko.h"

namespace games {

namespace {

struct Entry {
    double below;
    int index;
    const char* character;
};

// The letter keys of a French keyboard, row by row.
constexpr Entry kCapitals[] = {
    {0.05, 1, "A"},  {0.10, 2, "Z"},  {0.15, 3, "E"},  {0.17, 4, "R"},  {0.22, 5, "T"},  {0.25, 6, "Y"},
    {0.28, 7, "U"},  {0.30, 8, "I"},  {0.34, 9, "O"},  {0.38, 10, "P"}, {0.41, 11, "Q"}, {0.44, 12, "S"},
    {0.48, 13, "D"}, {0.52, 14, "F"}, {0.56, 15, "G"}, {0.58, 16, "H"}, {0.62, 17, "J"}, {0.66, 18, "K"},
    {0.70, 19, "L"}, {0.74, 20, "M"}, {0.78, 21, "W"}, {0.81, 22, "X"}, {0.85, 23, "C"}, {0.89, 24, "V"},
    {0.93, 25, "B"}, {1, 26, "N"},
};

// Capital and small letter pairs, with "b" and "s" where I and i would be,
// nothing of Y, X, C, V and B, and the index numbers jumping from 66 to 77.
constexpr Entry kPairs[] = {
    {0.05, 27, "A"}, {0.10, 28, "a"}, {0.12, 29, "Z"}, {0.14, 30, "z"}, {0.16, 31, "E"}, {0.18, 32, "e"},
    {0.20, 33, "R"}, {0.22, 34, "r"}, {0.24, 35, "T"}, {0.26, 36, "t"}, {0.28, 37, "U"}, {0.30, 38, "u"},
    {0.32, 39, "b"}, {0.34, 40, "s"}, {0.36, 41, "O"}, {0.38, 42, "o"}, {0.40, 43, "P"}, {0.42, 44, "p"},
    {0.44, 45, "Q"}, {0.46, 46, "q"}, {0.48, 47, "S"}, {0.50, 48, "s"}, {0.52, 49, "D"}, {0.54, 50, "d"},
    {0.56, 51, "F"}, {0.58, 52, "f"}, {0.60, 53, "G"}, {0.62, 54, "g"}, {0.64, 55, "H"}, {0.66, 56, "h"},
    {0.68, 57, "J"}, {0.70, 58, "j"}, {0.72, 59, "K"}, {0.74, 60, "k"}, {0.76, 61, "L"}, {0.78, 62, "l"},
    {0.80, 63, "M"}, {0.82, 64, "m"}, {0.84, 65, "W"}, {0.86, 66, "w"}, {0.88, 77, "N"}, {1, 78, "n"},
};

constexpr Entry kDigits[] = {
    {0.1, 79, "1"}, {0.2, 80, "2"}, {0.3, 81, "3"}, {0.4, 82, "4"}, {0.5, 83, "5"},
    {0.6, 84, "6"}, {0.7, 85, "7"}, {0.8, 86, "8"}, {0.9, 87, "9"}, {1, 88, "0"},
};

constexpr Entry kSigns[] = {
    {0.1, 89, "\u00F1"}, {0.2, 90, "?"}, {0.3, 91, "."}, {0.4, 92, "\u00E0"}, {0.5, 93, "/"},
    {0.6, 94, ":"},      {0.7, 95, "!"}, {0.8, 96, "'"}, {0.9, 97, "\u00E9"}, {1, 98, "\u00F9"},
};

void drawFrom(frame::Form& form, std::span<const Entry> series) {
    std::vector<double> thresholds;
    for (const Entry& entry : series) thresholds.push_back(entry.below);
    const int k = frame::tirage(form, thresholds);
    const Entry& drawn = k ? series[k - 1] : series.back();
    form["dorn_newez"].caption = std::to_string(drawn.index);
    form["Lizherenn"].caption = drawn.character;
}

}  // namespace

void Morvenko::dornewez1() { drawFrom(form(), kCapitals); }
void Morvenko::dornewez2() { drawFrom(form(), kPairs); }
void Morvenko::dornewez3() { drawFrom(form(), kDigits); }
void Morvenko::dornewez4() { drawFrom(form(), kSigns); }

}  // namespace games
