// The pictures of the victory screen: a desert under the sun, the dromedary
// that is won, and a garland of flags.
#include <algorithm>
#include <cmath>

#include "games/course/pindaro/painters.h"

namespace games::pindaro {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;
}  // namespace

// Paints from back to front, sky, sun, dunes, sand and palm, each layer covering part of the one
// before.
void paintDesert(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(120, 190, 255), rgb(210, 235, 255));
    c.fillEllipse(w * 0.88, h * 0.25, h * 0.16, h * 0.16, rgb(255, 220, 60));
    // Both dunes are ellipses centred below the canvas, so only their crests show, at 1.1 - 0.45
    // and 1.15 - 0.5, both 0.65 of the height.
    c.fillEllipse(w * 0.25, h * 1.1, w * 0.45, h * 0.45, rgb(235, 195, 120));
    c.fillEllipse(w * 0.8, h * 1.15, w * 0.4, h * 0.5, rgb(225, 180, 100));
    // The rectangle is a full canvas high and runs past the bottom edge, so this counts on the
    // canvas cutting off the rest.
    c.fillRect(0, static_cast<int>(h * 0.85), c.width(), c.height(), rgb(230, 190, 110));
    // A palm tree on the far dune.
    const double px = w * 0.62, py = h * 0.72;
    c.line(px, py, px + w * 0.01, py - h * 0.35, std::max(2.0, w * 0.008), rgb(130, 85, 40));
    // The outer fronds droop more: their tips hang 0.1 of the height below the crown, those of the
    // inner ones 0.075.
    for (double dx : {-0.05, -0.025, 0.025, 0.05})
        c.line(px + w * 0.01, py - h * 0.35, px + w * (0.01 + dx), py - h * (0.3 - std::abs(dx)), std::max(2.0, h * 0.03), rgb(40, 140, 50));
}

// A dromedary standing on the sand, facing left.
void paintDromedary(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb coat = rgb(190, 140, 80), shade = rgb(150, 105, 55);
    c.fillRect(0, static_cast<int>(h * 0.9), c.width(), c.height(), rgb(235, 200, 130));
    for (double x : {0.36, 0.42, 0.62, 0.68}) {
        // The legs come before the body, which hides their upper ends: they start at 0.55, and
        // above the outermost legs the belly reaches down to about 0.58.
        c.line(w * x, h * 0.55, w * x, h * 0.9, std::max(2.0, w * 0.022), x < 0.5 ? coat : shade);
        c.fillEllipse(w * x, h * 0.9, w * 0.018, h * 0.02, shade);
    }
    c.fillEllipse(w * 0.52, h * 0.5, w * 0.2, h * 0.13, coat);
    c.fillEllipse(w * 0.53, h * 0.34, w * 0.11, h * 0.16, coat);
    c.fillEllipse(w * 0.7, h * 0.52, w * 0.04, h * 0.05, coat);
    c.line(w * 0.72, h * 0.5, w * 0.76, h * 0.75, std::max(1.0, w * 0.006), shade);
    // Neck and head.
    c.fillPolygon({{w * 0.36, h * 0.42}, {w * 0.3, h * 0.5}, {w * 0.22, h * 0.22}, {w * 0.28, h * 0.18}}, coat);
    c.fillEllipse(w * 0.22, h * 0.2, w * 0.06, h * 0.06, coat);
    c.fillEllipse(w * 0.165, h * 0.23, w * 0.035, h * 0.04, coat);
    c.fillEllipse(w * 0.24, h * 0.14, w * 0.012, h * 0.03, shade);
    c.fillEllipse(w * 0.21, h * 0.18, w * 0.007, h * 0.013, rgb(30, 20, 10));
    // A blanket with a tassel, for the winner.
    c.fillPolygon({{w * 0.44, h * 0.38}, {w * 0.62, h * 0.38}, {w * 0.6, h * 0.58}, {w * 0.46, h * 0.58}}, rgb(200, 30, 60));
    // The yellow hem runs from 0.46 to 0.6, matching the lower corners of the blanket.
    c.fillRect(static_cast<int>(w * 0.46), static_cast<int>(h * 0.55), static_cast<int>(w * 0.14), std::max(1, static_cast<int>(h * 0.03)), rgb(255, 210, 0));
}

// Little triangular flags of many colours hanging from a string.
void paintGarland(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb colours[] = {rgb(230, 30, 30), rgb(255, 200, 0), rgb(30, 170, 60), rgb(30, 90, 230), rgb(200, 40, 200)};
    // Flags are about 0.9 of the height wide, and never fewer than three. A canvas of 300 by 40
    // gives 300 / 36, so 8 flags, and a step of 37.5 fills the width exactly.
    const int flags = std::max(3, static_cast<int>(w / std::max(1.0, h * 0.9)));
    const double step = w / flags;
    for (int i = 0; i < flags; ++i)
        c.fillPolygon({{i * step + step * 0.05, h * 0.08}, {(i + 1) * step - step * 0.05, h * 0.08}, {(i + 0.5) * step, h * 0.95}},
                      colours[i % 5]);
    // The string goes on last, to cover the upper edges of the flags.
    c.line(0, h * 0.06, w, h * 0.06, std::max(1.0, h * 0.06), rgb(90, 60, 30));
}

}  // namespace games::pindaro
