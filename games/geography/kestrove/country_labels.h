// The 142 country labels of the window: their continents, their places over
// a continent map in the quiz view (the atlas view is the same place moved
// with the map), their Breton names, and the three procedures that lay them
// out and hide them.
#pragma once

#include <span>
#include <string>

#include "frame/form.h"

namespace games::kestrove {

enum class Continent { SouthAmerica, Asia, Africa, NorthAmerica, Europe, Oceania, None };

struct CountryLabel {
    int number;           // Label<number>
    Continent continent;  // None: the second "Frañs", which no screen shows
    frame::Rect quizView; // twips, over a map shown at Left 600, Top 50
    const char* name;     // Breton, as the message table writes it
};

// Ascending by label number: 31, then 61 to 201.
std::span<const CountryLabel> countryLabels();
const CountryLabel& countryLabel(int number);
std::string labelName(int number);
// The message naming label n: 301 - n, and 241 for Label31.
int nameMessage(int number);

// The atlas shows its maps 350 twips lower and 900 further right.
constexpr int kAtlasShiftDown = 350;
constexpr int kAtlasShiftRight = 900;
frame::Rect atlasView(const CountryLabel& label);

// The quiz view: table rectangles, transparent, white, bold for 61 to 164.
void position1(frame::Form& form);
// The atlas view: shifted rectangles, transparent, bold for 61 to 164;
// only Label69 is whitened.
void position2(frame::Form& form);
// Every country label hidden; nothing else changes.
void masquage(frame::Form& form);
// Only the quiz-view rectangles, colours and fonts left alone: what a
// reveal needs after the atlas has moved the labels.
void placeForQuiz(frame::Form& form);

}  // namespace games::kestrove
