// Hidden state labels hold game variables as captions: compared as exact
// text, counted by reading the text as a number.
#pragma once

#include <string>
#include <string_view>

namespace frame {

class Control;

// The number at the start of a text, as the toolkit reads one: leading blanks
// skipped, then sign, digits, fraction and exponent; 0 when there is none.
// Never fails.
double numberOf(std::string_view text);

// Shortest decimal text of a number: 10 -> "10", -1 -> "-1", 2.5 -> "2.5".
std::string numberText(double value);

// n when the text is exactly the decimal of n for n from 1 to `last`
// ("1" counts; "01", " 1" and "1.0" do not); 0 for any other text.
int exactNumber(std::string_view text, int last);

// Reads the caption as a number, adds delta, writes the shortest text back.
void step(Control& counter, double delta = 1);

}  // namespace frame
