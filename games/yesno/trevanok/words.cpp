// The try count in Breton words, and the labels that speak it.
#include "frame/number_words.h"
#include "frame/state_text.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

void Trevanok::niv(std::string_view count) {
    if (c("niv_yezh").caption != "1") return;
    if (const auto n = frame::numberWords::countOf(count)) c("Label20").caption = frame::numberWords::breton[*n];
}

// Sounds 76 to 97 say the numbers 0 to 21; the words label also says the
// digits, never its own words.
void Trevanok::speakTryCount() {
    if (c("niv_yezh").caption != "1") return;
    const std::string& tries = c("Label19").caption;
    if (tries == "0")
        son(76);
    else if (const int n = frame::exactNumber(tries, 21))
        son(76 + n);
}

}  // namespace games
