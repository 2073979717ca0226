// The number-card game: five cards dealt on a karate mat are put in order on
// five slots, checked card by card, through six belts to a victory screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/program.h"
#include "games/numbers/card_drag/card_drag.h"

namespace games {

frame::Design sondaviDesign();
// The pictures stored with the design: "fighters" (218 × 141), "bowing_karateka"
// (276 × 169), "belt_knot" (75 × 60), "slot_card" (70 × 72), "strip" (575 × 10)
// and "victory_panel" (176 × 209).
frame::art::Painter sondaviPicture(std::string_view name);

class Sondavi : public frame::Program {
public:
    explicit Sondavi(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    card_drag::Config engineConfig();

    void Form_Load();
    void dealOrCheck();
    void ini();
    void souris();
    void nivson(const std::string& caption);
    void mad_eo();
    void maout();
    void dornnewez();
    void yellowCards();

    // Media tables.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);

    // Animation timers.
    void Timer1_Timer();
    void Timer3_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();

    frame::Control& card(int k) { return c(engine_.controls().cards[k - 1]); }
    frame::Control& slot(int n) { return c(engine_.controls().slots[n - 1]); }
    void setVisible(std::span<const std::string_view> names, bool on);
    void levelPicture(int offset);

    card_drag::GlisserDeposer engine_;
};

}  // namespace games
