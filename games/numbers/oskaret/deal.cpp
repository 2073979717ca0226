// The hand generators of the five levels and the words of the cards.
#include "frame/random.h"
#include "games/numbers/oskaret/board.h"
#include "games/numbers/oskaret/hands.h"
#include "games/numbers/oskaret/number_words.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games {

using namespace oskaret;

// Every generator draws, whatever the level; only the one of the current
// level writes its hand.
void Oskaret::dornnewez(int level) {
    const std::string current = c("Niv_live").caption;
    const int row = frame::tirage(form(), frame::twentySteps());
    if (current != std::to_string(level) || row < 1 || row > kRowsPerLevel) return;
    const card_drag::Cards& hand = handOf(level, row);
    const auto ranks = card_drag::targetSlots(hand);
    c("dorn_newez").caption = std::to_string((level - 1) * kRowsPerLevel + row);
    for (int k = 1; k <= 5; ++k) {
        const int rank = ranks[k - 1];
        card(form(), k).caption = std::to_string(hand[k - 1]);
        c("Niv" + std::to_string(k)).caption = std::to_string(rank);
        c("skritell").caption = card(form(), k).caption;
        msgniver(k);
        words(form(), rank).caption = c("skritell").caption;
    }
}

void Oskaret::msgniver(int k) {
    if (auto spoken = bretonNumberWords(card(form(), k).caption)) c("skritell").caption = *spoken;
}

}  // namespace games
