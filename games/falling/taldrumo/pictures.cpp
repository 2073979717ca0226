// The pictures stored with the space scene: a spaceship, the laser-sabre bar
// above the play frame and a planet behind each row of the reference column.
#include <cmath>
#include <numbers>

#include "games/falling/taldrumo/taldrumo.h"

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

// A flying saucer seen from the side: a silver hull, a glass dome, lights.
void paintSpaceship(Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.fillEllipse(cx, h * 0.86, w * 0.18, h * 0.1, rgb(255, 170, 40));
    c.fillEllipse(cx, h * 0.36, w * 0.2, h * 0.3, rgb(140, 220, 255));
    c.fillEllipse(cx - w * 0.06, h * 0.26, w * 0.05, h * 0.08, rgb(230, 250, 255));
    c.fillEllipse(cx, h * 0.62, w * 0.49, h * 0.2, rgb(150, 155, 170));
    c.fillEllipse(cx, h * 0.57, w * 0.45, h * 0.12, rgb(205, 210, 225));
    const frame::art::Argb lights[] = {rgb(255, 60, 60), rgb(255, 230, 40), rgb(60, 255, 90)};
    for (int i = 0; i < 7; ++i) c.fillEllipse(w * (0.17 + i * 0.11), h * 0.66, w * 0.02, h * 0.05, lights[i % 3]);
}

// A glowing bar: a white core in a red halo.
void paintSabre(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(120, 0, 0));
    c.fillRect(0, h / 5, w, h - 2 * (h / 5), rgb(255, 40, 30));
    c.fillRect(0, h * 2 / 5, w, std::max(1, h / 5), rgb(255, 230, 220));
    c.fillRect(0, 0, std::max(2, w / 12), h, rgb(70, 70, 80));  // the hilt
    c.fillRect(w / 60, h / 3, std::max(1, w / 100), h / 3, rgb(200, 200, 210));
}

// A ringed planet on a few stars.
void paintPlanet(Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    c.fillRect(0, 0, c.width(), c.height(), rgb(5, 5, 30));
    for (int i = 0; i < 14; ++i)
        c.fillEllipse(std::fmod(i * 37.0, w), std::fmod(i * 53.0 + 7, h), 1, 1, rgb(255, 255, 220));
    // The ring's far half, the planet, then the ring's near half over it.
    const double rx = r * 1.7, ry = r * 0.35, tilt = -0.35;
    auto ring = [&](bool nearHalf) {
        constexpr int kSteps = 90;
        for (int i = 0; i < kSteps; ++i) {
            const double t1 = i * 2 * std::numbers::pi / kSteps, t2 = (i + 1) * 2 * std::numbers::pi / kSteps;
            if ((std::sin(t1) > 0) != nearHalf) continue;
            auto at = [&](double t) {
                const double x = rx * std::cos(t), y = ry * std::sin(t);
                return frame::art::PointF{cx + x * std::cos(tilt) - y * std::sin(tilt), cy + x * std::sin(tilt) + y * std::cos(tilt)};
            };
            const auto a = at(t1), b = at(t2);
            c.line(a.x, a.y, b.x, b.y, 3, rgb(235, 220, 160));
        }
    };
    ring(false);
    c.fillEllipse(cx, cy, r, r, rgb(200, 110, 40));
    c.fillEllipse(cx - r * 0.2, cy - r * 0.3, r * 0.7, r * 0.45, rgb(230, 150, 70));
    c.fillEllipse(cx + r * 0.3, cy + r * 0.35, r * 0.3, r * 0.15, rgb(160, 80, 30));
    ring(true);
}
}  // namespace

frame::art::Painter taldrumoPicture(std::string_view name) {
    if (name == "spaceship") return paintSpaceship;
    if (name == "sabre") return paintSabre;
    if (name == "planet") return paintPlanet;
    return falling::fallingNumbersPicture(name);
}

}  // namespace games
