// Drawing pieces shared by the pictures stored with the window design.
#pragma once

#include "frame/art/canvas.h"

namespace games::trevanok {

// A round food bowl seen from the side, its rim at `rimY`, heaped with kibble.
void paintBowl(frame::art::Canvas& c, double cx, double rimY, double width, frame::art::Argb colour);
// A white cat's face looking at the viewer, `r` the head's radius.
void paintCatFace(frame::art::Canvas& c, double cx, double cy, double r);

void paintCat(frame::art::Canvas& c);
void paintKittenAtBowl(frame::art::Canvas& c);
void paintCatWithToy(frame::art::Canvas& c);

}  // namespace games::trevanok
