// Selvaro4: five figures dragged up onto their shadows; five placements bring a
// reward picture, and a click on it starts a round on the next background.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design selvaro4Design();
// The figure ("figure") and its grey relief ("shadow"), 150 × 123 each.
frame::art::Painter selvaro4Picture(std::string_view name);

class Selvaro4 : public frame::Program {
public:
    explicit Selvaro4(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Form_Load();
    // The drag protocol of the board.
    void figureDragOver(int j);
    void shadowDragOver(int j);
    void shadowDragDrop(int j);
    void figureDragDrop();
    void dropLost();
    void setDragModes(int figures, int shadows);
    void startDragProtocol();

    void Label2_Click();
    void closeQuitOverlay();

    void ini();
    void validation();
    void Fons();
    void skeud(const frame::Key& number);
    void son(const frame::Key& number);
    void nivson(std::string_view number);

    // Whether a drop on a figure or a shadow has freed the shadows in this round.
    bool shadowsFreed_ = false;
};

}  // namespace games
