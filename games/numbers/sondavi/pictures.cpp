// The pictures stored with the window design, painted at their design sizes.
#include <cmath>
#include <numbers>

#include "frame/art/canvas.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::PointF;
using frame::art::rgb;

namespace {

const Argb kGi = rgb(248, 248, 244), kSkin = rgb(236, 190, 150), kHair = rgb(40, 28, 20), kBlack = rgb(16, 16, 16),
           kMatBlue = rgb(20, 60, 170), kRed = rgb(210, 20, 20);

// A karateka in a white gi, feet at (x, y), `h` pixels tall, facing right when
// `dir` is 1 and left when -1; the front fist reaches out.
void fighter(Canvas& c, double x, double y, double h, int dir, Argb belt) {
    const double u = h / 10;
    const double hipY = y - 4.6 * u, shoulderY = y - 7.6 * u;
    c.line(x, hipY, x - dir * 2.2 * u, y, 1.3 * u, kGi);               // back leg
    c.line(x, hipY, x + dir * 1.8 * u, y - 0.2 * u, 1.3 * u, kGi);     // front leg
    c.fillPolygon({{x - 1.1 * u, shoulderY}, {x + 1.1 * u, shoulderY}, {x + 1.0 * u, hipY}, {x - 1.0 * u, hipY}}, kGi);
    c.fillRect(static_cast<int>(x - 1.1 * u), static_cast<int>(hipY - 0.6 * u), static_cast<int>(2.2 * u + 1),
               static_cast<int>(0.6 * u + 1), belt);
    c.line(x + dir * 0.2 * u, hipY - 0.3 * u, x + dir * 0.5 * u, hipY + 1.2 * u, 0.35 * u, belt);  // belt tail
    c.line(x, shoulderY + 0.3 * u, x + dir * 3.6 * u, shoulderY + 0.4 * u, 0.9 * u, kGi);         // punching arm
    c.fillEllipse(x + dir * 3.9 * u, shoulderY + 0.4 * u, 0.5 * u, 0.5 * u, kSkin);
    c.line(x, shoulderY + 0.5 * u, x - dir * 0.8 * u, shoulderY + 2.2 * u, 0.9 * u, kGi);  // guard arm
    c.line(x - dir * 0.8 * u, shoulderY + 2.2 * u, x + dir * 0.4 * u, shoulderY + 2.4 * u, 0.8 * u, kGi);
    c.fillEllipse(x + dir * 0.6 * u, shoulderY + 2.4 * u, 0.45 * u, 0.45 * u, kSkin);
    c.fillEllipse(x + dir * 0.15 * u, shoulderY - 1.1 * u, 0.95 * u, 1.05 * u, kSkin);  // head
    c.fillEllipse(x - dir * 0.1 * u, shoulderY - 1.6 * u, 0.9 * u, 0.55 * u, kHair);
}

// Two fighters facing each other on a blue mat.
void paintFighters(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(60, 110, 210), kMatBlue);
    c.fillRect(0, c.height() - 18, c.width(), 18, rgb(14, 40, 120));
    fighter(c, c.width() * 0.30, c.height() - 12, c.height() * 0.82, 1, kBlack);
    fighter(c, c.width() * 0.70, c.height() - 12, c.height() * 0.82, -1, kRed);
}

// A karateka in white with a black belt, bowing to the right, on blue.
void paintBowing(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(60, 110, 210), kMatBlue);
    c.fillRect(0, c.height() - 22, c.width(), 22, rgb(14, 40, 120));
    const double u = c.height() / 12.0;
    const double x = c.width() * 0.45, y = c.height() - 14.0;
    const double hipY = y - 5 * u;
    c.line(x - 0.4 * u, hipY, x - 0.5 * u, y, 1.3 * u, kGi);
    c.line(x + 0.4 * u, hipY, x + 0.5 * u, y, 1.3 * u, kGi);
    // The trunk leans forward from the hips.
    const double angle = 50.0 * std::numbers::pi / 180.0;
    const double sx = x + std::sin(angle) * 3.2 * u, sy = hipY - std::cos(angle) * 3.2 * u;
    c.line(x, hipY - 0.2 * u, sx, sy, 2.3 * u, kGi);
    c.line(x - 1.1 * u, hipY - 0.3 * u, x + 1.1 * u, hipY - 0.3 * u, 0.6 * u, kBlack);
    c.line(x + 0.7 * u, hipY - 0.2 * u, x + 1.1 * u, hipY + 1.3 * u, 0.35 * u, kBlack);
    c.line(sx, sy, sx + 0.3 * u, sy + 2.8 * u, 0.9 * u, kGi);  // arm along the leg
    c.fillEllipse(sx + 0.3 * u, sy + 3.1 * u, 0.45 * u, 0.45 * u, kSkin);
    c.fillEllipse(sx + 0.9 * u, sy - 0.1 * u, 1.0 * u, 1.0 * u, kSkin);
    c.fillEllipse(sx + 0.6 * u, sy - 0.6 * u, 0.9 * u, 0.6 * u, kHair);
}

// A black belt tied in a knot, its two ends hanging.
void paintBeltKnot(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRect(0, static_cast<int>(h * 0.30), c.width(), static_cast<int>(h * 0.18), kBlack);
    c.fillPolygon({{w * 0.48, h * 0.42}, {w * 0.40, h * 0.95}, {w * 0.30, h * 0.92}, {w * 0.42, h * 0.40}}, kBlack);
    c.fillPolygon({{w * 0.52, h * 0.42}, {w * 0.68, h * 0.93}, {w * 0.58, h * 0.97}, {w * 0.46, h * 0.44}}, kBlack);
    c.fillEllipse(w * 0.47, h * 0.38, w * 0.12, h * 0.17, rgb(40, 40, 40));
    c.ellipseOutline(w * 0.47, h * 0.38, w * 0.12, h * 0.17, 1.5, rgb(90, 90, 90));
}

// A white card with a red hand print and black brush strokes.
void paintSlotCard(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRect(0, 0, c.width(), c.height(), rgb(250, 250, 246));
    c.rectOutline(0, 0, c.width(), c.height(), 1, rgb(180, 180, 180));
    c.line(w * 0.08, h * 0.12, w * 0.55, h * 0.08, 3, kBlack);
    c.line(w * 0.70, h * 0.90, w * 0.95, h * 0.62, 3, kBlack);
    c.line(w * 0.06, h * 0.88, w * 0.30, h * 0.94, 2, kBlack);
    const Argb hand = rgb(200, 16, 24);
    const double px = w * 0.5, py = h * 0.62;
    c.fillEllipse(px, py, w * 0.17, h * 0.16, hand);  // palm
    const double fingers[4][2] = {{-0.13, -0.36}, {-0.04, -0.42}, {0.05, -0.41}, {0.13, -0.34}};
    for (const auto& f : fingers) c.line(px + f[0] * w * 0.6, py - h * 0.08, px + f[0] * w, py + f[1] * h, w * 0.07, hand);
    c.line(px - w * 0.14, py + h * 0.02, px - w * 0.32, py - h * 0.12, w * 0.075, hand);  // thumb
}

// A thin strip along the mat.
void paintStrip(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(250, 220, 60), rgb(200, 60, 20));
    for (int x = 0; x < c.width(); x += 24) c.fillRect(x, 0, 12, 2, rgb(255, 250, 220));
}

struct BeltStripe {
    int top;  // pixels from the panel's top: the window heights 2310 to 3765 twips
    Argb colour;
};
constexpr int kBeltStripeHeight = 12;

// The belt stripes on the victory panel, from the white belt to the black.
const BeltStripe kBeltStripes[6] = {
    {74, rgb(250, 250, 250)}, {94, rgb(250, 220, 30)}, {113, rgb(30, 170, 60)},
    {132, rgb(40, 90, 220)},  {151, rgb(128, 64, 0)},   {171, kBlack},
};

// A dark red panel with a red emblem and a style name at the top, and at its
// left six belt stripes level with the belt names that lie over its right part.
void paintVictoryPanel(Canvas& c) {
    const double w = c.width();
    c.fillRect(0, 0, c.width(), c.height(), rgb(110, 14, 20));
    c.rectOutline(2, 2, c.width() - 4, c.height() - 4, 2, rgb(200, 150, 60));
    c.fillEllipse(w / 2, 30, 22, 22, kRed);
    c.ellipseOutline(w / 2, 30, 22, 22, 3, rgb(250, 210, 80));
    c.fillEllipse(w / 2, 30, 8, 8, rgb(110, 14, 20));
    // The style name, brushed in strokes beside the emblem.
    for (int i = 0; i < 3; ++i) {
        const double x = 14 + 12 * i;
        c.line(x, 12, x + 6, 12, 2, rgb(250, 210, 80));
        c.line(x + 3, 10, x + 2, 30, 2, rgb(250, 210, 80));
        c.line(w - x - 6, 14, w - x, 28, 2, rgb(250, 210, 80));
        c.line(w - x, 14, w - x - 6, 28, 2, rgb(250, 210, 80));
    }
    for (const BeltStripe& s : kBeltStripes) c.fillRect(8, s.top, 64, kBeltStripeHeight, s.colour);
}

}  // namespace

frame::art::Painter sondaviPicture(std::string_view name) {
    if (name == "fighters") return paintFighters;
    if (name == "bowing_karateka") return paintBowing;
    if (name == "belt_knot") return paintBeltKnot;
    if (name == "slot_card") return paintSlotCard;
    if (name == "strip") return paintStrip;
    if (name == "victory_panel") return paintVictoryPanel;
    return {};
}

}  // namespace games
