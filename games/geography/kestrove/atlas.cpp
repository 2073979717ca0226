// The atlas: a continent icon opens its map with its named country labels,
// and a country label clicked turns yellow and speaks its name.
#include "frame/colours.h"
#include "games/geography/kestrove/kestrove.h"

namespace games {

using namespace kestrove;
using namespace frame::colour;

void Kestrove::showCountries(Continent continent) {
    for (const auto& label : countryLabels()) {
        if (label.continent != continent) continue;
        c(labelName(label.number)).visible = true;
        msg(nameMessage(label.number));
    }
}

void Kestrove::openAtlas(const ContinentFacts& facts) {
    son(facts.iconSound);
    c("Image1").visible = false;
    masquage(form());
    closeAnswers();
    c("Timer1").setEnabled(false);
    c("Image3").visible = false;
    for (const auto& other : continents())
        if (&other != &facts) c(other.map).visible = false;
    showCountries(facts.continent);
    for (const char* name : {"Label17", "Frame2", "Frame3"}) c(name).visible = false;
    position2(form());
    form().window().backColor = kWhite;
    frame::Control& map = c(facts.map);
    map.visible = true;
    map.at(1500, 400, 6500, 5640);
}

void Kestrove::countryLabel_Click(int number) {
    c(labelName(number)).foreColor = kYellow;
    // Both "Frañs" labels speak the file numbered after the hidden second one.
    son(number == 186 ? 187 : number);
}

void Kestrove::gwenn() {
    for (const auto& label : countryLabels()) c(labelName(label.number)).foreColor = kWhite;
}

}  // namespace games
