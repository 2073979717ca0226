// The figure stored with the window, a teddy bear's face, and its shadow: the
// same face as a grey relief.
#include "games/toddler/selvaro4/selvaro4.h"

namespace games {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

struct Colours {
    Argb ground, fur, ear, muzzle, features;
};

void paintBear(Canvas& c, const Colours& k, double dx, double dy) {
    const double cx = 75 + dx, cy = 66 + dy;
    c.fillEllipse(cx - 40, cy - 38, 20, 20, k.fur);
    c.fillEllipse(cx + 40, cy - 38, 20, 20, k.fur);
    c.fillEllipse(cx - 40, cy - 38, 10, 10, k.ear);
    c.fillEllipse(cx + 40, cy - 38, 10, 10, k.ear);
    c.fillEllipse(cx, cy, 50, 46, k.fur);
    c.fillEllipse(cx, cy + 18, 24, 18, k.muzzle);
    c.fillEllipse(cx - 18, cy - 10, 6, 7, k.features);
    c.fillEllipse(cx + 18, cy - 10, 6, 7, k.features);
    c.fillEllipse(cx, cy + 8, 8, 6, k.features);
    c.line(cx - 10, cy + 24, cx, cy + 28, 3, k.features);
    c.line(cx, cy + 28, cx + 10, cy + 24, 3, k.features);
}

void paintFigure(Canvas& c) {
    const Colours bear{rgb(255, 250, 220), rgb(200, 120, 50), rgb(255, 170, 170), rgb(245, 215, 170), rgb(40, 25, 15)};
    c.fillRect(0, 0, c.width(), c.height(), bear.ground);
    paintBear(c, bear, 0, 0);
    c.fillEllipse(60, 50, 2, 2, rgb(255, 255, 255));
    c.fillEllipse(96, 50, 2, 2, rgb(255, 255, 255));
}

// A raised grey face: a darker copy behind, a lighter one in front.
void paintShadow(Canvas& c) {
    const Argb dark = rgb(95, 95, 95), mid = rgb(140, 140, 140);
    c.fillRect(0, 0, c.width(), c.height(), rgb(215, 215, 215));
    paintBear(c, {0, dark, dark, dark, dark}, 2, 2);
    paintBear(c, {0, mid, mid, rgb(150, 150, 150), rgb(120, 120, 120)}, 0, 0);
}
}  // namespace

frame::art::Painter selvaro4Picture(std::string_view name) {
    if (name == "figure") return paintFigure;
    if (name == "shadow") return paintShadow;
    return {};
}

}  // namespace games
