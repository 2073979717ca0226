// The welcome program: "ENVOE" starts the menu from the program folder
// beside it, "EZVOE" ends.
#pragma once

#include "frame/program.h"

namespace launcher {

frame::Design talvorenDesign();

class Talvoren : public frame::Program {
public:
    explicit Talvoren(frame::Platform& platform);

private:
    void Form_Load();
};

}  // namespace launcher
