// The painters of the four building machines.
#pragma once

#include "frame/art/canvas.h"

namespace games::tiruvel {

void paintDumpTruck(frame::art::Canvas& canvas);
void paintBulldozer(frame::art::Canvas& canvas);
void paintBackhoeLoader(frame::art::Canvas& canvas);
void paintCrane(frame::art::Canvas& canvas);

}  // namespace games::tiruvel
