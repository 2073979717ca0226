// Cavelmo, the counting exercise with a polar bear: four pictures of
// collections and a target number; a click on the collection that holds
// that many objects gives the bear a fish five seconds later, with a new
// deal; the twentieth fish wins.
#pragma once

#include <span>
#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design cavelmoDesign();
// The pictures stored with the design: "ice" (682 × 489), "fish" (81 × 40,
// stretched), "yellow" (199 × 112), "floe" (121 × 105, stretched), "bear"
// (200 × 155), "penguin" (72 × 134), "wide_floe" (244 × 122) and "bear_head"
// (318 × 266).
frame::art::Painter cavelmoPicture(std::string_view name);

namespace cavelmo {
// A deal of four collection pictures: the number of its first picture and
// its target picker.
struct DealRow {
    int firstPicture;
    int picker;
};
}  // namespace cavelmo

class Cavelmo : public frame::Program {
public:
    explicit Cavelmo(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    // Turns, answers and victory.
    void Form_Load();
    void newez();
    void score();
    void answerClick(int picture);
    void compare();
    void Timer2_Timer();
    void glisse();
    void maout();

    // Deals.
    void combinaison();
    void combinaison2();
    void deal(std::span<const cavelmo::DealRow> rows);
    void niver(int picker);

    // Numbered tables.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);
};

}  // namespace games
