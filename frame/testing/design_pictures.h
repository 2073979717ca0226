// Checks the pictures stored with a program's window design: each must have
// a painter that draws on a fair part of its canvas.
#pragma once

#include <string>
#include <vector>

namespace frame {
class Program;
}

namespace frame::testing {

// Names of the controls (or the window) whose design picture has no painter
// or paints less than a tenth of its pixels.
std::vector<std::string> unpaintedDesignPictures(Program& program);

}  // namespace frame::testing
