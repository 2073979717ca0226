/*
 * Converts between captions and numbers so that a counter can live in a label. step() goes through
 * both directions, and since numberText() gives one fixed spelling, its results can be compared as
 * text.
 */
#include "frame/state_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/control.h"

namespace frame {

// Gathers only the characters of a decimal number before calling strtod(), which would otherwise
// also accept "inf" or hexadecimal. "12abc" gives 12, "-.5" gives -0.5 and "0x10" gives 0.
double numberOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { number += text[i++]; digits = true; }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { number += text[i++]; digits = true; }
    }
    if (!digits) return 0;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) { exponent += text[j++]; expDigits = true; }
        // An exponent without digits is left out, so "1e" and "2e+" read as 1 and 2.
        if (expDigits) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as "1e999", counts as 0.
    return std::isfinite(value) ? value : 0;
}

std::string numberText(double value) {
    // Negative zero lands here too and loses its sign.
    if (value == 0) return "0";
    char buffer[64];
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
        return buffer;
    }
    // Takes the first precision that reads back as the same value; 17 digits are enough for any
    // finite double. 2.5 fails with one digit and stops at two.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

int exactNumber(std::string_view text, int last) {
    for (int n = 1; n <= last; ++n)
        if (text == numberText(n)) return n;
    return 0;
}

void step(Control& counter, double delta) { counter.caption = numberText(numberOf(counter.caption) + delta); }

}  // namespace frame
