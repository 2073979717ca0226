// The first photo stored with the window: a rainbow and balloons over a pond
// where a yellow duck swims.
#include "games/toddler/selvaro2/selvaro2.h"

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

// The bands are full ellipses laid on each other from the largest down. Each is 22 narrower in
// radius, so a 22 wide rim of the one before stays visible. After six bands the radius is 300 -
// 132 = 168, and a last ellipse in sky blue hollows out the arch.
void paintRainbow(Canvas& c) {
    const frame::art::Argb bands[] = {rgb(240, 30, 30), rgb(255, 140, 0), rgb(255, 230, 0),
                                      rgb(40, 190, 60), rgb(30, 110, 240), rgb(140, 60, 200)};
    double r = 300;
    for (auto band : bands) {
        c.fillEllipse(320, 330, r, r * 0.9, band);
        r -= 22;
    }
    c.fillEllipse(320, 330, r, r * 0.9, rgb(150, 210, 255));
}

// The point (x, y) is the middle of the balloon; its string hangs down to y + 110.
void paintBalloon(Canvas& c, double x, double y, frame::art::Argb colour) {
    c.line(x, y + 38, x + 6, y + 110, 2, rgb(80, 80, 80));
    c.fillEllipse(x, y, 28, 36, colour);
    c.fillPolygon({{x - 6, y + 40}, {x + 6, y + 40}, {x, y + 33}}, colour);
    c.fillEllipse(x - 9, y - 12, 6, 9, rgb(255, 255, 255));
}

// The duck faces left: around x 330 the beak's tip lies at 218 and the tail ends at 415. The wing
// comes last, on top of the body.
void paintDuck(Canvas& c, double x, double y) {
    const auto yellow = rgb(255, 215, 0);
    c.fillEllipse(x, y, 70, 42, yellow);
    c.fillPolygon({{x + 50, y - 30}, {x + 85, y - 50}, {x + 70, y}}, yellow);
    c.fillEllipse(x - 50, y - 55, 36, 34, yellow);
    c.fillPolygon({{x - 82, y - 58}, {x - 112, y - 48}, {x - 82, y - 40}}, rgb(255, 120, 0));
    c.fillEllipse(x - 60, y - 65, 6, 7, rgb(20, 20, 20));
    c.fillEllipse(x - 62, y - 67, 2, 2, rgb(255, 255, 255));
    c.fillEllipse(x + 5, y - 8, 32, 16, rgb(245, 190, 0));
}

void paintPhoto(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), 330, rgb(110, 190, 255), rgb(190, 230, 255));
    paintRainbow(c);
    // The grass starts at y 300 and hides the lower halves of the rainbow's ellipses, so it has to
    // follow paintRainbow.
    c.fillRect(0, 300, c.width(), 180, rgb(80, 190, 70));
    c.fillEllipse(330, 400, 260, 70, rgb(40, 140, 230));
    c.fillEllipse(300, 390, 180, 40, rgb(80, 170, 245));
    paintDuck(c, 330, 400);
    // A patch of pale sand in the corner where the red quit label lies.
    c.fillEllipse(600, 470, 110, 38, rgb(245, 238, 220));
    paintBalloon(c, 90, 90, rgb(240, 30, 30));
    paintBalloon(c, 150, 140, rgb(30, 110, 240));
    paintBalloon(c, 560, 110, rgb(40, 190, 60));
}

}  // namespace

// Only "photo" is known here; another name gives an empty Painter.
frame::art::Painter selvaro2Picture(std::string_view name) {
    if (name == "photo") return paintPhoto;
    return {};
}

}  // namespace games
