// Trevanok, the yes-or-no word game: an object is shown with its written
// name while a name is spoken; the pupil answers yes or no. A right answer
// brings the mouse a cheese and a wrong one takes one away; five cheeses win,
// the twentieth try loses.
#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design trevanokDesign();
// The pictures stored with the design: "mountains" (640 × 480), "mouse_strip"
// (640 × 21), "loudspeaker" (80 × 50), "bowls" (100 × 75), "heart"
// (100 × 85), "door" (29 × 77), "kitten_at_bowl" and "cat_with_toy"
// (300 × 225), "cat" (200 × 150).
frame::art::Painter trevanokPicture(std::string_view name);

class Trevanok : public frame::Program {
public:
    explicit Trevanok(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The numbered tables and the question draw; callers pass keys only.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);
    void niv(std::string_view count);
    void loto();

private:
    // Start screen, game start and the question cycle.
    void Form_Load();
    void depart();
    void ini();
    void click();
    bool drawStep();
    void nextQuestion(bool fromObjectPicture);
    void Image24_Click();
    void Label29_Click();

    // Answers and end screens.
    void answer(bool yes);
    void skore();
    void boo();
    void bonne_rep();
    void score();
    void erreur();
    void score2();
    void neutralise();
    void gagne();
    void playAgain();

    // The blink delay and the three blinks.
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();

    // The try-count labels say the count in digits.
    void speakTryCount();

    void setVisible(std::initializer_list<std::string_view> names, bool on);
    void setTimer(std::string_view name, bool on) { c(name).setEnabled(on); }
};

}  // namespace games
