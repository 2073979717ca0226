// Lumarek, the number-ordering game: the pupil chooses an activity, drags the
// five dealt numbers onto five slots in the asked order and has the order
// checked; five passed levels win the game.
#pragma once

#include <string_view>

#include "frame/program.h"
#include "games/numbers/card_drag/card_drag.h"
#include "games/numbers/lumarek/series_tables.h"

namespace games {

frame::Design lumarekDesign();
// The pictures stored with the design: "photo" (667 × 388), "water" (32 × 32),
// "zigzag" (229 × 65) and "diver" (216 × 182).
frame::art::Painter lumarekPicture(std::string_view name);

class Lumarek : public frame::Program {
public:
    explicit Lumarek(frame::Platform& platform);

    frame::art::Painter painter(std::string_view name) const override;

private:
    // Board, activities and levels.
    void Form_Load();
    void choisir_activite(const char* activity, const char* message, std::string_view label);
    void krogit();
    void kontroll();
    void banner();
    void diver();
    void donne();  // a deal: the five generators, then kartennoù
    void ini();
    void retour_de_maout();
    void maout();
    void mad_eo();

    // The engine's calls back into the game.
    void souris();
    void nivson(const std::string& caption);

    // Series generators of activities 1 to 5.
    void dornnewez();
    void dornnewez2();
    void dornnewez3();
    void dornnewez4();
    void dornnewez5();
    void dealSeries(std::string_view activity, const lumarek::SeriesCards& table, card_drag::Order order);

    // Media and animations.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);
    void animateFrames(std::string_view phase, int firstPicture);
    void wireAnimations();

    card_drag::Config engineConfig();
    card_drag::GlisserDeposer engine_;
};

}  // namespace games
