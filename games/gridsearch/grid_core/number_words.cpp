/*
 * Turns a count and a language code into a word by two lookups, the count giving the row and the
 * code giving the column. The label is written only when both succeed.
 */
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::gridsearch {

void niv(frame::Form& form, std::string_view count, const frame::numberWords::Words& breton) {
    namespace words = frame::numberWords;
    const std::string language = form["Label34"].caption;
    const auto row = words::countOf(count);
    // Tests whether a row was found, not its value, so "0" passes and is written as row 0.
    if (!row) return;
    const words::Words* column = language == "1"   ? &breton
                                 : language == "2" ? &words::dutch
                                 : language == "3" ? &words::gascon
                                 : language == "5" ? &words::tahitian
                                 : language == "6" ? &words::piedmontese
                                                   : nullptr;  // French has no words
    if (column) form["Label35"].caption = std::string((*column)[*row]);
}

}  // namespace games::gridsearch
