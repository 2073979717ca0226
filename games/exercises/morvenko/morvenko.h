// Morvenko, the keyboard exercise with a weight-lifting theme: a character is
// shown large, the pupil types it into the answer box, checks it and draws
// the next; twenty right answers lift the pupil to the next of four levels,
// each with its own series of characters, up to a victory screen.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design morvenkoDesign();
// The pictures stored with the design: "background" (640 × 480), "banner"
// (592 × 31), "lifter" (100 × 119), "new_button" (80 × 75), "draw_button"
// (80 × 76), "check_button" (80 × 63), "sound_button" (80 × 50), "board"
// (500 × 243) and "victory" (428 × 350).
frame::art::Painter morvenkoPicture(std::string_view name);

class Morvenko : public frame::Program {
public:
    explicit Morvenko(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The four series draws, one per level: each writes the drawn entry's
    // index into `dorn_newez` and its character into `Lizherenn`.
    void dornewez1();
    void dornewez2();
    void dornewez3();
    void dornewez4();

private:
    // Start-up, new game and the confirmation overlay.
    void Form_Load();
    void Image10_Click();
    void Lab_taolenn1_Click();
    void Lab_taolenn2_Click();
    void startGame();
    void ini();
    void showCharacterAndAnswer();
    void showOverlay(bool on);

    // Typing, the check, the levels and the next draw.
    void respont_KeyPress();
    void Image9_Click();
    void validation();
    void Image3_Click();
    void drawForLevel();
    void Timer1_Timer();
    void maout();
    void resetKontrollBlink();
    void resetKrogitBlink();
    void steadyLook(std::string_view caption);

    // Numbered tables.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
};

}  // namespace games
