/*
 * Carries a round from the deal to its outcome, with the state kept in captions: lab_souris holds
 * the phase and Niv_live the level. A click deals in phase "0" and starts the check in phase "1",
 * which souris sets once all slots are filled. The outcome in mad_eo either returns to phase "0"
 * or raises the level.
 */
#include "frame/random.h"
#include "frame/state_text.h"
#include "frame/state_text.h"
#include "games/numbers/sondavi/series.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games {

void Sondavi::dealOrCheck() {
    const std::string& phase = c("lab_souris").caption;
    if (phase == "0") {
        dornnewez();
        engine_.kartennou();
    } else if (phase == "1") {
        engine_.validation();
    }
}

// Undoes the orange of a reveal.
void Sondavi::yellowCards() {
    for (int k = 1; k <= 5; ++k) card(k).foreColor = 0xFFFF;
}

void Sondavi::dornnewez() {
    const std::string level = c("Niv_live").caption;
    yellowCards();
    const int row = frame::tirage(form(), frame::twentySteps());
    const auto series = sondavi::seriesOf(level, row);
    // A level without series, such as "7", leaves the old cards and number standing.
    if (!series) return;
    c("dorn_newez").caption = std::to_string(series->number);
    for (int k = 1; k <= 5; ++k) {
        card(k).caption = std::to_string(series->cards[k - 1]);
        c("Niv" + std::to_string(k)).caption = std::to_string(series->slots[k - 1]);
    }
}

// Image4 shows picture `offset` + level for levels "1" to "6".
void Sondavi::levelPicture(int offset) {
    // Level 3 shows picture 11 with offset 8 and picture 17 with offset 14.
    if (const int level = frame::exactNumber(c("Niv_live").caption, sondavi::kLevels)) skeud(offset + level);
}

void Sondavi::souris() {
    if (engine_.allSlotsFilled()) {
        levelPicture(14);
        c("lab_souris").caption = "1";
    } else {
        levelPicture(8);
    }
}

void Sondavi::nivson(const std::string& caption) {
    if (frame::exactNumber(caption, 20)) son(caption);
}

void Sondavi::mad_eo() {
    if (!engine_.allSlotsRight()) {
        levelPicture(8);
        c("lab_souris").caption = "0";
        return;
    }
    frame::step(c("Niv_live"));
    // There are six levels, so "7" means the last one was passed.
    const bool won = c("Niv_live").caption == "7";
    if (won)
        maout();
    else
        levelPicture(8);
    son(26);
    if (!won) c("Timer3").setEnabled(true);
}

}  // namespace games
