// The figure stored with the window, a teddy bear's face, and its shadow: the
// same face as a grey relief. Both are drawn to whatever size they are shown
// at, since the board stretches them.
#include <algorithm>

#include "games/toddler/selvaro4/selvaro4.h"

namespace games {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

struct Colours {
    Argb fur, ear, muzzle, features;
};

// Laid out on a 150 × 123 grid and scaled to the canvas.
class Grid {
public:
    explicit Grid(Canvas& c) : c_(c), sx_(c.width() / 150.0), sy_(c.height() / 123.0) {}
    void disc(double x, double y, double rx, double ry, Argb colour) {
        c_.fillEllipse(x * sx_, y * sy_, rx * sx_, ry * sy_, colour);
    }
    void stroke(double x1, double y1, double x2, double y2, double width, Argb colour) {
        c_.line(x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_, width * std::min(sx_, sy_), colour);
    }

private:
    Canvas& c_;
    double sx_, sy_;
};

void paintBear(Canvas& c, const Colours& k, double dx, double dy) {
    Grid g(c);
    const double cx = 75 + dx, cy = 66 + dy;
    for (double side : {-1.0, 1.0}) {
        g.disc(cx + 40 * side, cy - 38, 20, 20, k.fur);
        g.disc(cx + 40 * side, cy - 38, 10, 10, k.ear);
    }
    g.disc(cx, cy, 50, 46, k.fur);
    g.disc(cx, cy + 18, 24, 18, k.muzzle);
    g.disc(cx - 18, cy - 10, 6, 7, k.features);
    g.disc(cx + 18, cy - 10, 6, 7, k.features);
    g.disc(cx, cy + 8, 8, 6, k.features);
    g.stroke(cx - 10, cy + 24, cx, cy + 28, 3, k.features);
    g.stroke(cx, cy + 28, cx + 10, cy + 24, 3, k.features);
}

void paintFigure(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 250, 220));
    paintBear(c, {rgb(200, 120, 50), rgb(255, 170, 170), rgb(245, 215, 170), rgb(40, 25, 15)}, 0, 0);
    Grid g(c);
    g.disc(59, 54, 2, 2, rgb(255, 255, 255));
    g.disc(95, 54, 2, 2, rgb(255, 255, 255));
}

// A raised grey face: a darker copy behind, a lighter one in front.
void paintShadow(Canvas& c) {
    const Argb dark = rgb(95, 95, 95), mid = rgb(140, 140, 140);
    c.fillRect(0, 0, c.width(), c.height(), rgb(215, 215, 215));
    paintBear(c, {dark, dark, dark, dark}, 2, 2);
    paintBear(c, {mid, mid, rgb(150, 150, 150), rgb(120, 120, 120)}, 0, 0);
}
}  // namespace

frame::art::Painter selvaro4Picture(std::string_view name) {
    if (name == "figure") return paintFigure;
    if (name == "shadow") return paintShadow;
    return {};
}

}  // namespace games
