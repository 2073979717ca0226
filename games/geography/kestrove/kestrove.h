// Kestrove, the geography game: a timed quiz in which the continent named
// on a banner must be found on a world map, and an atlas of six continent
// maps whose country labels speak their Breton names.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/program.h"
#include "games/geography/kestrove/continents.h"

namespace games {

frame::Design kestroveDesign();
// The pictures stored with the design: the world map ("world-map", 544 ×
// 370), the six continent maps ("map-africa" ..., 432 × 374), the globe of
// the atlas icons, the dial of "Newez", the next-try arrow, the retry and
// the time-out pictures, and the shared arrows beside "Kuitaad".
frame::art::Painter kestrovePicture(std::string_view name);

class Kestrove : public frame::Program {
public:
    explicit Kestrove(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The count in words into Label25 (and, at -5, the defeat).
    void niv(std::string_view count);
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);

private:
    // Start-up and new game.
    void Form_Load();
    void var_environnement();
    void ini();
    void papillion();
    void Image11_Click();
    void Image23_Click();
    void Timer5_Timer();
    void drawContinent(std::span<const double> thresholds);

    // Atlas.
    void openAtlas(const kestrove::ContinentFacts& facts);
    void countryLabel_Click(int number);
    void gwenn();
    void showCountries(kestrove::Continent continent);

    // Answer zones and reveal.
    void zone_Click(const kestrove::ContinentFacts& facts);
    void reveal(const kestrove::ContinentFacts& facts);
    void closeAnswers();  // Label4 "1": zone clicks are ignored

    // Countdown, wrong answer, time-out.
    void Timer1_Timer();
    void erreur();
    void erreur1();
    void Image12_Click();

    // Shows a message line (Label28 or Label22) at a place, in its colours.
    frame::Control& showLine(const char* name, const frame::Rect& place, std::uint32_t fore, std::uint32_t back);

    // Score, victory, defeat.
    void score();
    void maout();
    void perdu();
};

}  // namespace games
