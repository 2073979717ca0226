// Runs a program on the real machine: its window on screen, its sounds in
// the speakers, its timers on the clock. Called by every program's main.
#pragma once

#include "frame/program.h"

namespace frame::sdl {

// Builds the program, runs its Load, shows its window and runs it until it
// ends; the process's exit status.
int run(const frame::ProgramFactory& make);

}  // namespace frame::sdl
