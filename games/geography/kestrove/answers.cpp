// The answer zones over the world map and the reveal of a found continent.
#include "games/geography/kestrove/kestrove.h"

namespace games {

using namespace kestrove;

void Kestrove::zone_Click(const ContinentFacts& facts) {
    frame::Control& lock = c("Label4");
    if (lock.caption != "0") return;
    if (c("Label17").caption != facts.banner) {
        erreur();
        return;
    }
    closeAnswers();
    c("Timer1").setEnabled(false);
    c("Timer5").setEnabled(true);
    reveal(facts);
    score();
}

// A std::string rather than a literal: GCC 12 wrongly warns (-Wrestrict)
// on the literal's assignment once inlined here.
void Kestrove::closeAnswers() { c("Label4").caption = std::string("1"); }

void Kestrove::reveal(const ContinentFacts& facts) {
    for (const auto& each : continents()) c(each.icon).visible = false;
    c("Image3").visible = false;
    for (const auto& other : continents())
        if (&other != &facts) c(other.map).visible = false;
    frame::Control& map = c(facts.map);
    map.visible = true;
    map.at(600, 50, 6500, 5640);

    skeud(facts.animalPicture);
    frame::Control& animal = c("Image16");
    animal.visible = true;
    if (facts.continent == Continent::NorthAmerica) animal.at(7800, 540, 1965, 2295);
    if (facts.continent == Continent::Oceania) animal.width = 2200;

    c("Label27").visible = true;
    msg(facts.animalMessage);
    msg("53");
    son("3");
    // After an atlas visit the labels still stand where the atlas put them;
    // the revealed map is in the quiz's place, so they go back to theirs.
    placeForQuiz(form());
    showCountries(facts.continent);
}

}  // namespace games
