// The painters of the pictures stored with Pindaro's window, one file per
// screen; each scales to the canvas it is given.
#pragma once

#include "frame/art/canvas.h"

namespace games::pindaro {

// The play screen.
void paintCourseBackground(frame::art::Canvas& c);
void paintCar(frame::art::Canvas& c);
void paintDie(frame::art::Canvas& c);
void paintButtonFrame(frame::art::Canvas& c);
void paintReplay(frame::art::Canvas& c);
void paintNewGame(frame::art::Canvas& c);
void paintBar(frame::art::Canvas& c);
void paintFinishFlag(frame::art::Canvas& c);
void paintStrip(frame::art::Canvas& c);

// The car parts and the tow truck.
void paintTyre(frame::art::Canvas& c);
void paintSparkPlug(frame::art::Canvas& c);
void paintBattery(frame::art::Canvas& c);
void paintTowTruck(frame::art::Canvas& c);

// The victory screen.
void paintDesert(frame::art::Canvas& c);
void paintDromedary(frame::art::Canvas& c);
void paintGarland(frame::art::Canvas& c);

}  // namespace games::pindaro
