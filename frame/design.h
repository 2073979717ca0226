// A window as laid out at design time: its options and its controls in design
// order (earlier controls lie on top of later ones in the same container).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/control.h"

namespace frame {

struct WindowDesign {
    std::string name = "Form1";
    std::string caption;
    std::uint32_t backColor = 0x8000000F;
    std::uint32_t foreColor = 0x80000012;
    Picture picture;
    Font font;  // taken by the controls that have no font of their own
    bool bordered = false;  // title bar, menu bar and task-bar button
    bool maximised = false;
    int left = 0, top = 0, width = 9600, height = 7200;

    bool operator==(const WindowDesign&) const = default;
};

struct Design {
    WindowDesign window;
    std::vector<Control> controls;
};

}  // namespace frame
