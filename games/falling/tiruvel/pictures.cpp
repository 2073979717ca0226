// The pictures stored with the window: the cement bag, the four level
// scenes, the victory and loss pictures and the new-game picture.
#include <cmath>
#include <numbers>

#include "games/falling/tiruvel/machines.h"
#include "games/falling/tiruvel/sketch.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;
using tiruvel::Sketch;

// A paper sack, its top folded, with a band across.
void paintCementBag(Canvas& canvas) {
    // The grid is square but the controls are not: the falling bags are wider than high and Image3
    // is higher than wide, so the same sack comes out squat or tall.
    Sketch s(canvas, 40, 40);
    s.polygon({{4, 6}, {36, 6}, {38, 36}, {2, 36}}, rgb(205, 190, 160));
    s.polygon({{4, 6}, {36, 6}, {33, 2}, {7, 2}}, rgb(175, 160, 130));
    s.rect(3, 16, 34, 10, rgb(60, 110, 180));
    // A pale label centred on the band, 6 units in from each side and 3 from its top and bottom;
    // it has to be drawn after the band.
    s.rect(9, 19, 22, 4, rgb(235, 235, 235));
    s.line(4, 6, 36, 6, 1, rgb(130, 115, 90));
}

// A scene: a sky over the ground, then what stands on it.
struct Sky {
    // The first two colours are the ends of the sky's gradient; the ground is one flat colour.
    Argb top, horizon, ground;
};
// Covers the whole canvas, so each scene calls it before drawing anything else.
void paintGround(Canvas& canvas, Sky sky) {
    // Multiplying before dividing keeps the whole-number result close: a height of 265 gives 164,
    // where dividing first would give 124. On the scenes' grid of 58 the horizon lies at about 36,
    // which is why trees, house and towers have their feet at y 36.
    const int horizon = canvas.height() * 62 / 100;
    canvas.verticalGradient(0, 0, canvas.width(), horizon, sky.top, sky.horizon);
    canvas.fillRect(0, horizon, canvas.width(), canvas.height() - horizon, sky.ground);
}

void paintScene1(Canvas& canvas) {
    paintGround(canvas, {rgb(90, 170, 250), rgb(200, 230, 255), rgb(170, 130, 80)});
    Sketch s(canvas, 100, 58);
    s.circle(85, 10, 5, rgb(255, 220, 60));
    s.ellipse(20, 37, 30, 7, rgb(90, 170, 70));
    s.polygon({{55, 52}, {68, 38}, {82, 52}}, rgb(225, 190, 110));  // a heap of sand
    s.rect(10, 44, 30, 5, rgb(150, 150, 150));                      // a foundation slab
    for (double x : {12.0, 24.0, 36.0}) s.rect(x, 36, 2, 8, rgb(120, 120, 120));
}

void paintScene2(Canvas& canvas) {
    paintGround(canvas, {rgb(120, 180, 240), rgb(220, 235, 250), rgb(140, 100, 60)});
    Sketch s(canvas, 100, 58);
    // The crown comes after the trunk and hides its upper end; the trunk runs from 28 to 36, down
    // to the horizon.
    for (double x : {10.0, 22.0, 88.0}) {
        s.rect(x - 1, 28, 2, 8, rgb(110, 70, 30));
        s.circle(x, 26, 5, rgb(40, 130, 50));
    }
    s.ellipse(40, 52, 14, 6, rgb(110, 75, 40));  // mounds of earth
    s.ellipse(66, 50, 10, 5, rgb(120, 85, 45));
}

void paintScene3(Canvas& canvas) {
    paintGround(canvas, {rgb(140, 190, 235), rgb(235, 230, 210), rgb(150, 115, 75)});
    Sketch s(canvas, 100, 58);
    // A house going up in bricks behind its scaffolding, and a trench.
    s.rect(50, 18, 34, 18, rgb(190, 80, 50));
    // Draws the upright joints. Every other course starts 2 units further right, half of the 4
    // unit brick: y 20 gives 20 / 3 = 6, even, so x starts at 50; y 23 gives 7, odd, so x starts
    // at 52.
    for (double y = 20; y < 36; y += 3)
        for (double x = 50 + ((static_cast<int>(y) / 3) % 2) * 2; x < 84; x += 4) s.rect(x, y, 0.4, 3, rgb(220, 200, 180));
    for (double x : {48.0, 66.0, 86.0}) s.rect(x, 12, 1, 24, rgb(90, 90, 90));
    // The boards run from 48 to 87, the outer edges of the first and last poles.
    for (double y : {18.0, 27.0}) s.rect(48, y, 39, 1, rgb(90, 90, 90));
    s.rect(8, 44, 34, 4, rgb(90, 60, 35));
}

void paintScene4(Canvas& canvas) {
    paintGround(canvas, {rgb(60, 70, 150), rgb(250, 160, 90), rgb(120, 110, 100)});
    Sketch s(canvas, 100, 58);
    // A tower rising in steel beams, and a tower crane above it.
    for (double x = 52; x <= 80; x += 7) s.rect(x, 10, 1.2, 26, rgb(70, 70, 80));
    // The steps are whole numbers, which a double holds exactly, so <= reliably includes the last
    // beam at 34.
    for (double y = 10; y <= 34; y += 6) s.rect(52, y, 29, 1.2, rgb(70, 70, 80));
    s.rect(30, 4, 2, 32, rgb(230, 180, 30));
    s.rect(14, 4, 60, 1.8, rgb(230, 180, 30));
    s.line(31, 0, 20, 4, 0.6, rgb(40, 40, 40));
    s.line(31, 0, 60, 4, 0.6, rgb(40, 40, 40));
    s.line(66, 5, 66, 18, 0.5, rgb(40, 40, 40));
    // The load hangs centred under the cable at x 66, in the paper colour of the cement bag.
    s.rect(64.5, 18, 3, 2.5, rgb(205, 190, 160));
}

// A gold cup between stars.
void paintVictory(Canvas& canvas) {
    Sketch s(canvas, 100, 70);
    const Argb gold = rgb(245, 200, 40), deep = rgb(200, 150, 20);
    s.ellipse(50, 14, 22, 4, deep);
    // The cup covers the lower half of the ellipse, leaving its upper half as the rim.
    s.polygon({{28, 14}, {72, 14}, {64, 40}, {36, 40}}, gold);
    s.line(29, 18, 18, 22, 3, gold);
    s.line(18, 22, 32, 34, 3, gold);
    s.line(71, 18, 82, 22, 3, gold);
    s.line(82, 22, 68, 34, 3, gold);
    s.rect(46, 40, 8, 12, deep);
    s.rect(36, 52, 28, 6, gold);
    s.rect(32, 58, 36, 6, deep);
    auto star = [&](double cx, double cy, double r) {
        std::vector<frame::art::PointF> points;
        // Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it, starting
        // straight up because y grows downwards. The factor 1.4 stretches heights only: star(12,
        // 12, 8) has its top at 12 - 11.2 = 0.8, just inside the canvas.
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, rr = i % 2 ? r * 0.45 : r;
            points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a) * 1.4});
        }
        s.polygon(points, rgb(255, 250, 150));
    };
    star(12, 12, 8);
    star(88, 14, 7);
    star(14, 52, 6);
    star(86, 52, 8);
}

// A torn sack spilling its cement.
void paintLoss(Canvas& canvas) {
    Sketch s(canvas, 60, 66);
    // The spilt heap goes first so that the sack lies on top of it.
    s.ellipse(30, 56, 26, 7, rgb(170, 170, 170));
    s.polygon({{10, 20}, {42, 14}, {48, 46}, {16, 52}}, rgb(205, 190, 160));
    s.rect(14, 28, 30, 8, rgb(60, 110, 180));
    s.polygon({{42, 34}, {48, 30}, {52, 46}, {46, 48}}, rgb(130, 120, 110));
    for (double x : {40.0, 47.0, 54.0}) s.circle(x, 54, 2.5, rgb(150, 150, 150));
    s.line(20, 6, 34, 0, 1.5, rgb(200, 30, 30));
    s.line(24, 0, 30, 8, 1.5, rgb(200, 30, 30));
}

// A green round arrow: start again.
void paintNewGame(Canvas& canvas) {
    Sketch s(canvas, 100, 60);
    const Argb green = rgb(40, 170, 60);
    // Forty short lines of 0.13 radians make an arc of 5.2, about 298 degrees, and leave a gap at
    // the right. Each line ends at the angle where the next begins, so the ring has no breaks.
    for (int i = 0; i < 40; ++i) {
        const double a1 = 0.5 + i * 0.13, a2 = 0.5 + (i + 1) * 0.13;
        s.line(50 + 24 * std::cos(a1), 30 + 22 * std::sin(a1), 50 + 24 * std::cos(a2), 30 + 22 * std::sin(a2), 7, green);
    }
    // Must repeat the loop's start, count and step, or the arrowhead leaves the end of the arc.
    // Here it is 5.7 radians, at the upper right, and the head points down, carrying on clockwise.
    const double end = 0.5 + 40 * 0.13;
    const double ex = 50 + 24 * std::cos(end), ey = 30 + 22 * std::sin(end);
    s.polygon({{ex - 10, ey - 6}, {ex + 10, ey - 6}, {ex, ey + 9}}, green);
}
}  // namespace

// Looks a painter up by its exact name; the names are those used in tiruvelDesign. An unknown name
// gives an empty Painter, which a caller must test before calling it.
frame::art::Painter tiruvelPicture(std::string_view name) {
    struct Named {
        std::string_view name;
        void (*paint)(Canvas&);
    };
    static const Named painters[] = {
        {"cement bag", paintCementBag},   {"dump truck", tiruvel::paintDumpTruck},
        {"bulldozer", tiruvel::paintBulldozer}, {"backhoe loader", tiruvel::paintBackhoeLoader},
        {"crane", tiruvel::paintCrane},   {"scene 1", paintScene1},
        {"scene 2", paintScene2},         {"scene 3", paintScene3},
        {"scene 4", paintScene4},         {"victory", paintVictory},
        {"loss", paintLoss},              {"new game", paintNewGame},
    };
    for (const auto& p : painters)
        if (p.name == name) return p.paint;
    return {};
}

}  // namespace games
