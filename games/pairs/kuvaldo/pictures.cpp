// The picture stored with the window: a harbour with sailing boats, behind
// the whole window.
#include <cmath>
#include <vector>

#include "games/pairs/kuvaldo/kuvaldo.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::PointF;
using frame::art::rgb;

constexpr double kHorizon = 230;

void paintSkyAndSea(Canvas& c) {
    // A deep sky down to below the victory texts, lightening only near the
    // hills; the clouds keep to that lower band.
    constexpr int kDeepSky = 180;
    c.verticalGradient(0, 0, c.width(), kDeepSky, rgb(20, 50, 125), rgb(45, 90, 165));
    c.verticalGradient(0, kDeepSky, c.width(), static_cast<int>(kHorizon) - kDeepSky, rgb(45, 90, 165), rgb(150, 195, 235));
    c.fillEllipse(470, 140, 26, 26, rgb(255, 225, 90));
    for (auto [x, y] : {std::pair{150.0, 205.0}, {330.0, 195.0}, {560.0, 205.0}}) {
        c.fillEllipse(x, y, 42, 14, rgb(255, 255, 255));
        c.fillEllipse(x + 22, y - 9, 26, 13, rgb(255, 255, 255));
    }
    // Far hills on the other side of the bay.
    c.fillEllipse(150, kHorizon + 10, 210, 45, rgb(90, 140, 90));
    c.fillEllipse(430, kHorizon + 15, 190, 35, rgb(110, 155, 100));
    c.verticalGradient(0, static_cast<int>(kHorizon), c.width(), c.height() - static_cast<int>(kHorizon), rgb(30, 95, 155),
                       rgb(15, 60, 120));
    for (int row = 0; row < 14; ++row) {
        const double y = kHorizon + 14 + row * 17;
        for (double x = (row % 2) * 25.0; x < c.width(); x += 50)
            c.line(x, y, x + 18, y, 1.5, rgb(60, 115, 165));
    }
}

// The stone quay along the bottom and the jetty with its lighthouse, left;
// dark stone, where the red quit label and the green texts lie.
void paintQuay(Canvas& c) {
    const Argb stone = rgb(50, 46, 42), joint = rgb(30, 28, 26);
    c.fillRect(0, 430, c.width(), 50, stone);
    for (int y = 430; y < c.height(); y += 12) c.line(0, y, c.width(), y, 1, joint);
    for (int x = 0; x < c.width(); x += 30) c.line(x, 430, x, c.height(), 1, joint);
    c.fillRect(0, 290, 70, 140, stone);
    for (int y = 290; y < 430; y += 12) c.line(0, y, 70, y, 1, joint);
    c.fillRect(23, 200, 24, 90, rgb(250, 250, 250));
    for (int band = 0; band < 3; ++band) c.fillRect(23, 212 + band * 27, 24, 11, rgb(210, 30, 30));
    c.fillRect(19, 188, 32, 12, rgb(60, 60, 60));
    c.fillPolygon({{17, 188}, {53, 188}, {35, 172}}, rgb(210, 30, 30));
    for (int post = 0; post < 6; ++post) c.fillRect(20 + post * 100, 418, 8, 16, rgb(90, 60, 35));
}

// A hull seen from the side, its mast and two sails.
void paintBoat(Canvas& c, double x, double waterline, double size, Argb hull, Argb sail) {
    c.fillPolygon({{x - size, waterline - size * 0.35}, {x + size * 1.1, waterline - size * 0.35}, {x + size * 0.8, waterline},
                   {x - size * 0.75, waterline}},
                  hull);
    c.line(x - size, waterline - size * 0.35, x + size * 1.1, waterline - size * 0.35, 2, rgb(250, 250, 240));
    const double mastTop = waterline - size * 2.2;
    c.line(x, waterline - size * 0.35, x, mastTop, 2, rgb(80, 55, 30));
    c.fillPolygon({{x + 2, mastTop + 4}, {x + 2, waterline - size * 0.5}, {x + size * 0.9, waterline - size * 0.5}}, sail);
    c.fillPolygon({{x - 2, mastTop + size * 0.3}, {x - 2, waterline - size * 0.5}, {x - size * 0.7, waterline - size * 0.5}}, sail);
    c.fillRect(static_cast<int>(x - 1), static_cast<int>(mastTop - 6), 8, 5, rgb(230, 40, 40));
}

void paintGulls(Canvas& c) {
    for (auto [x, y] : {std::pair{250.0, 110.0}, {285.0, 90.0}, {420.0, 200.0}}) {
        c.line(x - 9, y - 4, x, y, 2, rgb(60, 60, 70));
        c.line(x, y, x + 9, y - 4, 2, rgb(60, 60, 70));
    }
}

void paintHarbour(Canvas& c) {
    paintSkyAndSea(c);
    paintBoat(c, 170, 320, 34, rgb(170, 40, 40), rgb(250, 245, 225));
    paintBoat(c, 330, 270, 22, rgb(30, 60, 130), rgb(245, 230, 190));
    paintBoat(c, 470, 360, 40, rgb(40, 110, 60), rgb(255, 250, 235));
    paintBoat(c, 240, 410, 30, rgb(200, 150, 40), rgb(235, 90, 60));
    paintQuay(c);
    paintGulls(c);
}

}  // namespace

frame::art::Painter kuvaldoPicture(std::string_view name) {
    if (name == "harbour") return paintHarbour;
    return {};
}

}  // namespace games
