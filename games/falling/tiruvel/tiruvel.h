// Tiruvel, the cement-bag catching game: a building machine moved by two
// buttons catches bags falling in drawn columns, through four levels that
// each add a bag, to twenty catches; a bag that passes the machine loses.
// The window is maximised; below the play area a blinking label and the
// "Skramm" button ask for a 640 × 480 display.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design tiruvelDesign();
// The pictures stored with the design, painted at any size: "cement bag",
// the machines "dump truck", "bulldozer", "backhoe loader" and "crane", the
// level scenes "scene 1" to "scene 4", "victory", "loss" and "new game".
frame::art::Painter tiruvelPicture(std::string_view name);

class Tiruvel : public frame::Program {
public:
    explicit Tiruvel(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    // Start-up and the screens around the play.
    void Form_Load();
    void skramm();
    void demarrage();
    void boom();
    void ini();
    void score();
    void gagne();
    void perd();

    // The machine.
    void Label1_Click();
    void Label3_Click();
    void hoverButton(const char* otherButtonHeard, int sound, const char* heard);

    // The play.
    bool bagTick(int bag);  // true when the bag was missed
    void levelSteps();
    void nextLevel(int stage);
    void emplacement(int bag);
    void vitesse(int stage);
    void etape1();
    void etape2();
    void etape3();

    // Numbered tables.
    void son(const frame::Key& number);
    void msg(const frame::Key& number);
    void niv(std::string_view count);

    void show(std::initializer_list<const char*> names, bool visible);
};

}  // namespace games
