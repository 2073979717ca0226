// The CD starter: a click on its picture starts the menu at the root of the
// last drive of the drive list; "kuitaad" ends.
#pragma once

#include "frame/program.h"

namespace launcher {

frame::Design peskadilDesign();

// The picture stored with the design: the raised hand beside a computer
// screen ("hand", 400 × 312).
frame::art::Painter peskadilPicture(std::string_view name);

class Peskadil : public frame::Program {
public:
    explicit Peskadil(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Form_Load();
    void Image5_Click();
};

}  // namespace launcher
