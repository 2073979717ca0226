// The pictures stored with the window design: the gate, the corner picture,
// the victory cup and the door beside "Kuitaad".
#include <cmath>
#include <vector>

#include "games/numbers/oskaret/oskaret.h"

namespace games {

namespace {

using frame::art::Canvas;
using frame::art::rgb;

// A stone arch with a dark doorway and wooden doors, seen from the front.
void paintGate(Canvas& c) {
    const auto stone = rgb(150, 150, 160), stoneDark = rgb(95, 95, 110), wood = rgb(140, 80, 30), woodDark = rgb(90, 50, 20);
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, stoneDark);
    c.fillRect(2, 2, w - 4, h - 4, stone);
    // The doorway: a rounded arch opening.
    const double mid = w / 2.0, archRadius = w * 0.3, archTop = h * 0.18;
    c.fillEllipse(mid, archTop + archRadius, archRadius, archRadius, woodDark);
    c.fillRect(static_cast<int>(mid - archRadius), static_cast<int>(archTop + archRadius), static_cast<int>(2 * archRadius),
               h - static_cast<int>(archTop + archRadius), woodDark);
    // Two door leaves with planks.
    const int doorLeft = static_cast<int>(mid - archRadius) + 2, doorRight = static_cast<int>(mid + archRadius) - 2;
    c.fillRect(doorLeft, static_cast<int>(archTop + archRadius * 0.6), doorRight - doorLeft, h, wood);
    for (int x = doorLeft + 4; x < doorRight; x += 5) c.line(x, archTop + archRadius * 0.6, x, h, 1, woodDark);
    c.line(mid, archTop + archRadius * 0.6, mid, h, 2, woodDark);
    // Stones of the wall.
    for (int y = 8; y < h; y += 9) {
        c.line(2, y, mid - archRadius - 1, y, 1, stoneDark);
        c.line(mid + archRadius + 1, y, w - 2, y, 1, stoneDark);
    }
}

// A smiling sun over green hills, the corner picture of the play screen.
void paintCorner(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.verticalGradient(0, 0, w, h, rgb(70, 150, 235), rgb(180, 225, 255));
    const double sunX = w * 0.68, sunY = h * 0.33, sunR = h * 0.17;
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * 3.14159265 / 6;
        c.line(sunX + std::cos(a) * sunR * 1.2, sunY + std::sin(a) * sunR * 1.2, sunX + std::cos(a) * sunR * 1.7,
               sunY + std::sin(a) * sunR * 1.7, 3, rgb(255, 200, 0));
    }
    c.fillEllipse(sunX, sunY, sunR, sunR, rgb(255, 215, 0));
    // The smile is the lower half of a ring; the eyes go on last.
    c.ellipseOutline(sunX, sunY + sunR * 0.1, sunR * 0.5, sunR * 0.4, 2, rgb(60, 40, 0));
    c.fillRect(static_cast<int>(sunX - sunR * 0.6), static_cast<int>(sunY - sunR * 0.4), static_cast<int>(sunR * 1.2),
               static_cast<int>(sunR * 0.6), rgb(255, 215, 0));
    c.fillEllipse(sunX - sunR * 0.35, sunY - sunR * 0.25, 2.5, 2.5, rgb(60, 40, 0));
    c.fillEllipse(sunX + sunR * 0.35, sunY - sunR * 0.25, 2.5, 2.5, rgb(60, 40, 0));
    c.fillEllipse(w * 0.25, h * 1.05, w * 0.45, h * 0.35, rgb(60, 170, 60));
    c.fillEllipse(w * 0.8, h * 1.1, w * 0.5, h * 0.35, rgb(40, 140, 50));
}

// A golden cup with two handles and stars, the victory picture.
void paintVictory(Canvas& c) {
    const int w = c.width(), h = c.height();
    const auto gold = rgb(245, 190, 30), goldDark = rgb(190, 130, 10), star = rgb(255, 255, 140);
    c.fillRect(0, 0, w, h, rgb(20, 30, 90));
    const double mid = w / 2.0;
    c.ellipseOutline(mid - 28, h * 0.35, 14, 16, 5, goldDark);
    c.ellipseOutline(mid + 28, h * 0.35, 14, 16, 5, goldDark);
    c.fillPolygon({{mid - 32, h * 0.15}, {mid + 32, h * 0.15}, {mid + 20, h * 0.55}, {mid - 20, h * 0.55}}, gold);
    c.fillEllipse(mid, h * 0.15, 32, 6, goldDark);
    c.fillRect(static_cast<int>(mid - 5), static_cast<int>(h * 0.55), 10, static_cast<int>(h * 0.2), gold);
    c.fillRect(static_cast<int>(mid - 26), static_cast<int>(h * 0.75), 52, 10, goldDark);
    c.fillRect(static_cast<int>(mid - 34), static_cast<int>(h * 0.75) + 10, 68, 8, gold);
    auto paintStar = [&](double x, double y, double r) {
        std::vector<frame::art::PointF> points;
        for (int i = 0; i < 10; ++i) {
            const double a = -3.14159265 / 2 + i * 3.14159265 / 5, radius = i % 2 == 0 ? r : r * 0.45;
            points.push_back({x + std::cos(a) * radius, y + std::sin(a) * radius});
        }
        c.fillPolygon(points, star);
    };
    paintStar(w * 0.14, h * 0.2, 11);
    paintStar(w * 0.86, h * 0.25, 9);
    paintStar(w * 0.2, h * 0.8, 7);
    paintStar(w * 0.82, h * 0.78, 10);
}

// A wooden door ajar, the way out beside "Kuitaad".
void paintDoor(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(70, 40, 15));
    c.fillRect(3, 3, w - 6, h - 3, rgb(20, 20, 20));
    c.fillPolygon({{3, 3}, {w - 8.0, 8}, {w - 8.0, h - 2.0}, {3, h - 0.0}}, rgb(160, 95, 40));
    for (int y = 12; y < h - 4; y += 16) c.rectOutline(6, y, w - 16, 12, 1, rgb(110, 60, 20));
    c.fillEllipse(w - 12.0, h * 0.55, 2.5, 2.5, rgb(240, 200, 60));
}

}  // namespace

frame::art::Painter oskaretPicture(std::string_view name) {
    if (name == "gate") return paintGate;
    if (name == "corner") return paintCorner;
    if (name == "victory") return paintVictory;
    if (name == "door") return paintDoor;
    return {};
}

}  // namespace games
