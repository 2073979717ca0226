// Selvaro2: six colour coins, each said aloud when clicked, uncover a photo;
// a click on the uncovered photo brings the coins back over the next of five.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design selvaro2Design();
// The start photo ("photo", 640 × 480).
frame::art::Painter selvaro2Picture(std::string_view name);

class Selvaro2 : public frame::Program {
public:
    explicit Selvaro2(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Form_Load();
    void Liw_Click(int coin);
    void coinTimer(int coin);
    void Image2_Click();
    void Kuitaad();
    void closeQuitOverlay();

    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
};

}  // namespace games
