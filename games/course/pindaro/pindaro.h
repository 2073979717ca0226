// Pindaro, the colour-course game: a weighted colour die moves a car along a
// course of 29 coloured squares; the pupil clicks the square of the announced
// colour. Breakdown squares send the car back to the start; the finish row
// wins the cup.
#pragma once

#include <string>
#include <string_view>

#include "frame/program.h"
#include "games/course/pindaro/course.h"

namespace games {

frame::Design pindaroDesign();
// The pictures stored with the design: the course background, the car, the
// die, the button frame, the replay and new-game buttons, the finish bars,
// flag and strip, the tyre, spark plug and battery, the tow truck, and the
// victory pictures; the arrows beside "Kuitaad" are the shared ones.
frame::art::Painter pindaroPicture(std::string_view name);

class Pindaro : public frame::Program {
public:
    explicit Pindaro(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // Numbered tables.
    void son(const frame::Key& number);
    void msg(const frame::Key& number);
    void skeud(const frame::Key& number);

private:
    void Form_Load();

    // The throw and the moves.
    void Image10_Click();
    void emplacement();
    void kont();
    void liwiou();
    void paintCourse();
    void squareClick(const pindaro::Square& square);
    void desactive1();
    void Image15_Click();

    // Breakdown and victory screens, new game.
    void koll(std::string_view type);
    void maout();
    void newez();
    void showCourse(bool shown);
    void hideBreakdownScreen();
    void hideVictoryScreen();
    void Image2_Click();
    void Label55_Click();

    // Spoken labels and the hover latch.
    void wireSpeech();
    std::string breakdownTextSound();
};

}  // namespace games
