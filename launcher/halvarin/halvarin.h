// The suite's menu: four pages of game labels, the credits view, and the
// labels that start the games, the read-me and the counting game.
#pragma once

#include "frame/program.h"

namespace launcher {

frame::Design halvarinDesign();
// The pictures stored with the design: "rings" (640 × 480), "pupils"
// (319 × 240) and "carrot" (368 × 393).
frame::art::Painter halvarinPicture(std::string_view name);

class Halvarin : public frame::Program {
public:
    explicit Halvarin(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Follenn_Load();
    void page(std::string_view number);
    void trugarekaad();
    void highlight(int label);
    void launch(int label);
    void msg(const frame::Key& number);
    void startIfAny(const char* program);
};

}  // namespace launcher
