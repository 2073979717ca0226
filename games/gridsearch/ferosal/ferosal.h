// Ferosal, the scenario edition of the grid search: in one of five
// predator-and-prey scenarios the pupil looks for four food items hidden
// under the 25 cells; each find and miss is spoken in Breton, a miss shows
// the predator for ten seconds, four finds win and twenty misses lose.
// Borderless, Breton only, sound always on.
#pragma once

#include <string>
#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design ferosalDesign();
// The design pictures of the found-item boxes ("carrot"); the arrows beside
// the quit label are the frame's shared painter.
frame::art::Painter ferosalPicture(std::string_view name);

class Ferosal : public frame::Program {
public:
    explicit Ferosal(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The numbered tables. `msg` writes its captions, then speaks its
    // sentence; `son` and `skeud` match their numbers as numbers.
    void msg(const frame::Key& number);
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);

private:
    // Start-up, rounds and scenarios.
    void Form_Load();
    void ini2();
    void chooseScenario(int scenario);
    void markButton(int scenario);
    void restart();

    // Play.
    void cellClick(const std::string& cell);
    void score();
    void karotes(std::string_view finds);
    void boo(std::string_view scenario);
    void lostScreen();
    void desactive2();
    void predatorTimeUp();
    // The misses in words, with this edition's own Breton spellings.
    void niv(std::string_view count);

    // The pictures and words that speak when clicked.
    void wireSpeakingControls();
};

}  // namespace games
