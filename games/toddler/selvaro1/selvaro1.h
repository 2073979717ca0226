// Selvaro1: moving the mouse over four objects uncovers a photo; a click on
// the uncovered photo brings the next of ten.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design selvaro1Design();
// The start photo ("photo", 640 × 480) and the object ("object", 85 × 88).
frame::art::Painter selvaro1Picture(std::string_view name);

class Selvaro1 : public frame::Program {
public:
    explicit Selvaro1(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Form_Load();
    void tressMouseMove(int object);
    void Image2_Click();
    void Kuitaad();
    void closeQuitOverlay();

    void position(std::string_view layout);
    void skeud(const frame::Key& number);
};

}  // namespace games
