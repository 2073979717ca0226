// The quiz's screens: a new game, the next try by a key or by the arrow,
// "Newez", and the arrow jumping beside a revealed continent.
#include <array>

#include "frame/colours.h"
#include "games/geography/kestrove/kestrove.h"

namespace games {

using namespace kestrove;
using namespace frame::colour;

namespace {

// Bounds of the draws, in the continents' draw order.
constexpr std::array<double, 6> kFirstDraw{0.25, 0.45, 0.55, 0.65, 0.8, 1};
constexpr std::array<double, 6> kNextDraw{0.22, 0.38, 0.53, 0.71, 0.9, 1};

// Where the next-try arrow jumps to, Left and Top, one place per tenth.
constexpr std::array<std::array<int, 2>, 10> kArrowPlaces{{{7500, 3500}, {7500, 3200}, {7500, 3300}, {7700, 3500},
                                                           {7300, 3600}, {7800, 3400}, {7600, 3200}, {8000, 4000},
                                                           {7000, 3800}, {7900, 3900}}};
constexpr std::array<double, 10> kTenths{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};

}  // namespace

void Kestrove::drawContinent(std::span<const double> thresholds) {
    const int k = frame::tirage(form(), thresholds);
    c("Label17").caption = continents()[static_cast<std::size_t>(k - 1)].banner;
}

void Kestrove::ini() {
    c("Image1").visible = false;
    form().window().backColor = kWhite;
    c("Label32").caption = "1";
    c("Label22").visible = false;
    c("Label22").fontSize = 10;
    for (const char* name : {"Label28", "Image12", "Image20", "Image17"}) c(name).visible = false;
    c("Label5").caption = "0";
    masquage(form());
    for (const char* name : {"Label7", "Label8", "Label9", "Label12"}) c(name).visible = false;
    for (const char* name : {"Timer2", "Timer3", "Timer4", "Timer5", "Timer7"}) c(name).setEnabled(false);
    for (const char* number : {"35", "50", "52", "54"}) msg(number);
    for (const char* name : {"Label17", "Frame2", "Frame3"}) c(name).visible = true;
    c("Label27").visible = false;
    c("Label22").visible = false;
    for (const auto& facts : continents()) c(facts.map).visible = false;
    c("Image11").visible = false;
    c("Image16").visible = false;
    c("Image16").at(7800, 540, 1965, 2295);
    c("Label29").visible = false;
    c("Label30").visible = false;
    for (const auto& facts : continents()) c(facts.icon).visible = true;
    c("Label26").caption = "0";
    c("Label4").caption = "0";
    c("Image3").at(600, 120, 8160, 5550);
    c("Image3").visible = true;
    for (const auto& facts : continents()) {
        frame::Control& zone = c(facts.zone);
        const frame::Rect& r = facts.zoneRect;
        zone.at(r.left, r.top, r.width, r.height);
        zone.caption.clear();
        zone.backStyle = 0;
    }
    position1(form());
    drawContinent(kFirstDraw);
}

void Kestrove::papillion() {
    c("Timer7").setEnabled(false);
    son("5");
    if (c("Label32").caption == "2") {
        son("14");
        c("Label26").caption = "0";
        niv("0");
        // The victory picture would stay over the world map during the try.
        c("Image1").visible = false;
    }
    if (c("Label32").caption == "0") return;
    c("Label32").caption = "1";
    c("Label4").caption = "0";
    form().window().backColor = kWhite;
    c("Image12").visible = false;
    c("Image20").visible = false;
    c("Label28").visible = false;
    c("Timer5").setEnabled(false);
    for (const char* icon : {"Image13", "Image14", "Image15"}) c(icon).visible = false;
    for (const auto& facts : continents()) c(facts.map).visible = false;
    for (const char* name : {"Image11", "Label27", "Image16"}) c(name).visible = false;
    masquage(form());
    for (const char* name : {"Image3", "Frame2", "Frame3", "Label17"}) c(name).visible = true;
    msg("52");
    c("Label28").visible = false;
    c("Label22").visible = false;
    c("Timer1").setEnabled(true);
    c("Label23").caption = c("Label13").caption;
    drawContinent(kNextDraw);
}

void Kestrove::Image11_Click() {
    son("5");
    c("Image1").visible = false;
    c("Label4").caption = "0";
    c("Timer5").setEnabled(false);
    for (const auto& facts : continents()) c(facts.map).visible = false;
    for (const char* name : {"Image11", "Label27", "Image16"}) c(name).visible = false;
    masquage(form());
    for (const auto& label : countryLabels())
        if (label.number >= 61 && label.number <= 183) c(labelName(label.number)).caption.clear();
    for (const char* name : {"Image3", "Frame2", "Frame3", "Label17"}) c(name).visible = true;
    msg("52");
    c("Label28").visible = false;
    c("Label22").visible = false;
    for (const auto& facts : continents()) c(facts.icon).visible = true;
    c("Timer1").setEnabled(true);
    c("Label23").caption = c("Label13").caption;
    drawContinent(kNextDraw);
}

void Kestrove::Image23_Click() {
    son("5");
    gwenn();
    form().window().backColor = kWhite;
    ini();
    son("14");
    c("Timer1").setEnabled(true);
    c("Label23").caption = c("Label13").caption;
    niv("0");
}

void Kestrove::Timer5_Timer() {
    frame::Control& arrow = c("Image11");
    arrow.visible = true;
    const auto& [left, top] = kArrowPlaces[static_cast<std::size_t>(frame::tirage(form(), kTenths) - 1)];
    arrow.at(left, top, 1200, 1200);
}

}  // namespace games
