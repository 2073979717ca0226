// The pictures stored with the window, painted at their design sizes on a
// transparent ground over the black sea: the creatures' first looks, the
// sand, the two victory pictures and the play-again picture.
#include <cmath>
#include <numbers>
#include <vector>
#include <string_view>

#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::PointF;
using frame::art::rgb;

// Angles below are in radians and y grows downwards, so a growing angle turns clockwise on the
// screen.
constexpr double kPi = std::numbers::pi;
// kWhiteEye also colours the fish's stripes, the frogman's bubbles and the play-again arrow, so a
// change here shows in those too.
const Argb kEye = rgb(20, 20, 20), kWhiteEye = rgb(250, 250, 250);

// A wavy stroke from (x, y) upwards to `top`, swaying `amplitude` pixels.
void frond(Canvas& c, double x, double y, double top, double amplitude, double phase, double thickness, Argb colour) {
    // The curve is made of twelve straight pieces, with t running from the root to 1 at the tip.
    const int segments = 12;
    double px = x, py = y;
    for (int i = 1; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // The sway covers one and a quarter waves. The first piece starts at x itself, whatever
        // the phase, so the root stays where the caller put it.
        const double nx = x + amplitude * std::sin(phase + t * 2.5 * kPi), ny = y + (top - y) * t;
        // The stroke thins towards the tip, where half the thickness is left.
        c.line(px, py, nx, ny, thickness * (1 - 0.5 * t), colour);
        px = nx;
        py = ny;
    }
}

// A curling arm from (x, y) downwards, `length` long, bending to `side`.
void tentacle(Canvas& c, double x, double y, double length, double side, double thickness, Argb colour) {
    const int segments = 10;
    double px = x, py = y;
    for (int i = 1; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // The arm swings towards `side` by up to 0.35 of its length, crosses back at t = 0.625 and
        // ends on the other side. The drop slows on the way, so the tip hangs only 0.75 of
        // `length` below the root.
        const double nx = x + side * length * 0.35 * std::sin(t * 1.6 * kPi), ny = y + length * t * (1 - 0.25 * t);
        // The added 1 keeps the tip visible when 0.3 of a small thickness would be very thin.
        c.line(px, py, nx, ny, thickness * (1 - 0.7 * t) + 1, colour);
        px = nx;
        py = ny;
    }
}

void eye(Canvas& c, double x, double y, double r) {
    c.fillEllipse(x, y, r, r, kWhiteEye);
    c.fillEllipse(x - r * 0.25, y, r * 0.55, r * 0.55, kEye);
}

// A diver in a brass helmet and a grey suit, standing, his air hose rising.
void paintDiver(Canvas& c) {
    // Positions are fractions of the canvas, while a few strokes, such as the hose, have fixed
    // widths in pixels. Image2 is designed as 1950 by 3840, which drawn() divides by 15 to get 130
    // by 256 pixels. Later shapes cover earlier ones, so the order of the calls matters.
    const double w = c.width(), h = c.height();
    const Argb suit = rgb(120, 130, 150), brass = rgb(205, 150, 50), boot = rgb(60, 50, 40);
    c.line(w * 0.62, h * 0.12, w * 0.95, 0, 4, rgb(90, 90, 90));  // air hose
    // Rectangles take whole pixels, and the cast drops the fraction: a leg 0.16 of 130 wide is
    // 20.8, so 20.
    c.fillRect(static_cast<int>(w * 0.30), static_cast<int>(h * 0.62), static_cast<int>(w * 0.16), static_cast<int>(h * 0.30), suit);
    c.fillRect(static_cast<int>(w * 0.54), static_cast<int>(h * 0.62), static_cast<int>(w * 0.16), static_cast<int>(h * 0.30), suit);
    c.fillRect(static_cast<int>(w * 0.24), static_cast<int>(h * 0.90), static_cast<int>(w * 0.24), static_cast<int>(h * 0.08), boot);
    c.fillRect(static_cast<int>(w * 0.52), static_cast<int>(h * 0.90), static_cast<int>(w * 0.24), static_cast<int>(h * 0.08), boot);
    // The body reaches down to 0.67 of the height and hides the tops of the legs, which start at
    // 0.62.
    c.fillEllipse(w * 0.5, h * 0.45, w * 0.28, h * 0.22, suit);  // body
    c.line(w * 0.26, h * 0.33, w * 0.10, h * 0.58, w * 0.12, suit);  // arms
    c.line(w * 0.74, h * 0.33, w * 0.90, h * 0.58, w * 0.12, suit);
    c.fillEllipse(w * 0.10, h * 0.60, w * 0.07, w * 0.07, boot);
    c.fillEllipse(w * 0.90, h * 0.60, w * 0.07, w * 0.07, boot);
    c.fillRect(static_cast<int>(w * 0.22), static_cast<int>(h * 0.24), static_cast<int>(w * 0.56), static_cast<int>(h * 0.05), brass);
    // Both radii come from the width. On this tall canvas a radius taken from the height would
    // stretch the helmet.
    c.fillEllipse(w * 0.5, h * 0.15, w * 0.26, w * 0.26, brass);  // helmet
    c.fillEllipse(w * 0.5, h * 0.15, w * 0.14, w * 0.14, rgb(40, 70, 90));
    c.ellipseOutline(w * 0.5, h * 0.15, w * 0.14, w * 0.14, 3, rgb(150, 100, 30));
    c.fillEllipse(w * 0.46, h * 0.14, w * 0.035, w * 0.035, rgb(240, 200, 170));
}

// Green fronds swaying up from the sea bed.
void paintSeaweed(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb greens[] = {rgb(30, 140, 60), rgb(60, 170, 70), rgb(20, 110, 80), rgb(90, 180, 60)};
    // Heights repeat after three fronds and colours after four, so no two of the nine share both.
    // The phase shifts by 1.3 each time, which keeps neighbours from swaying alike.
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.08 + 0.105 * i);
        frond(c, x, h, h * (0.05 + 0.12 * (i % 3)), w * 0.05, i * 1.3, w * 0.05, greens[i % 4]);
    }
}

// An orange fish with white stripes, heading left.
void paintFish(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb orange = rgb(250, 130, 20);
    // The tail is on the right, so the fish faces the way it swims. Its point at 0.70 lies under
    // the body, which ends at 0.76.
    c.fillPolygon({{w * 0.70, h * 0.5}, {w, h * 0.05}, {w * 0.92, h * 0.5}, {w, h * 0.95}}, orange);  // tail
    c.fillEllipse(w * 0.40, h * 0.5, w * 0.36, h * 0.46, orange);
    for (double x : {0.28, 0.50}) c.line(w * x, h * 0.12, w * x + 3, h * 0.88, w * 0.05, kWhiteEye);
    c.fillPolygon({{w * 0.35, h * 0.08}, {w * 0.55, 0}, {w * 0.50, h * 0.15}}, rgb(230, 90, 10));  // fin
    eye(c, w * 0.14, h * 0.40, h * 0.12);
}

// A pink squid: its pointed mantle up, its arms hanging.
void paintSquid(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb pink = rgb(240, 120, 150);
    // The arms come first so that the mantle, reaching down to 0.60 of the height, covers their
    // roots at 0.55. Neighbouring arms curl to opposite sides.
    for (int i = 0; i < 8; ++i) tentacle(c, w * (0.32 + 0.05 * i), h * 0.55, h * 0.43, i % 2 ? 1 : -1, w * 0.05, pink);
    c.fillPolygon({{w * 0.5, 0}, {w * 0.72, h * 0.35}, {w * 0.70, h * 0.60}, {w * 0.30, h * 0.60}, {w * 0.28, h * 0.35}}, pink);
    c.fillPolygon({{w * 0.5, 0}, {w * 0.20, h * 0.20}, {w * 0.80, h * 0.20}}, rgb(220, 90, 130));
    eye(c, w * 0.40, h * 0.47, w * 0.06);
    eye(c, w * 0.60, h * 0.47, w * 0.06);
}

// A five-armed starfish.
void paintStarfish(Canvas& c) {
    const double w = c.width(), h = c.height();
    std::vector<PointF> star;
    // Ten points 36 degrees apart, starting straight up, alternate between tips at full radius and
    // notches at 0.42 of it.
    for (int i = 0; i < 10; ++i) {
        const double angle = -kPi / 2 + i * kPi / 5, r = i % 2 ? 0.42 : 1.0;
        // The centre lies below the middle because the star reaches further up than down: the top
        // tip touches 0, and the two lowest tips end just above the bottom edge.
        star.push_back({w / 2 + std::cos(angle) * r * w * 0.5, h * 0.55 + std::sin(angle) * r * h * 0.55});
    }
    c.fillPolygon(star, rgb(240, 100, 40));
    c.fillEllipse(w / 2, h * 0.55, w * 0.12, h * 0.14, rgb(255, 170, 90));
}

// A purple octopus with eight curling arms.
void paintOctopus(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb purple = rgb(150, 70, 170);
    // The left four arms curl left first and the right four curl right. The head, painted
    // afterwards, hides the roots of the inner six.
    for (int i = 0; i < 8; ++i) tentacle(c, w * (0.25 + 0.07 * i), h * 0.45, h * 0.5, i < 4 ? -1 : 1, w * 0.06, purple);
    c.fillEllipse(w * 0.5, h * 0.30, w * 0.26, h * 0.30, purple);
    eye(c, w * 0.42, h * 0.34, w * 0.05);
    eye(c, w * 0.58, h * 0.34, w * 0.05);
}

// A frogman in a black suit, swimming to the left, mask, tank and fins.
void paintFrogman(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb suit = rgb(30, 30, 40), fin = rgb(250, 210, 0);
    // Limbs take their thickness from the height, since the swimmer lies flat. The legs start
    // inside the body, which is painted over their ends.
    c.line(w * 0.55, h * 0.55, w * 0.85, h * 0.40, h * 0.16, suit);  // legs
    c.line(w * 0.55, h * 0.60, w * 0.85, h * 0.72, h * 0.16, suit);
    c.fillPolygon({{w * 0.83, h * 0.30}, {w, h * 0.18}, {w * 0.98, h * 0.48}}, fin);
    c.fillPolygon({{w * 0.83, h * 0.64}, {w, h * 0.62}, {w * 0.94, h * 0.92}}, fin);
    c.fillEllipse(w * 0.40, h * 0.55, w * 0.20, h * 0.17, suit);  // body
    c.fillRect(static_cast<int>(w * 0.30), static_cast<int>(h * 0.25), static_cast<int>(w * 0.24), static_cast<int>(h * 0.16), rgb(200, 200, 210));
    c.line(w * 0.25, h * 0.50, w * 0.05, h * 0.35, h * 0.10, suit);  // arm
    c.fillEllipse(w * 0.16, h * 0.52, w * 0.09, h * 0.20, suit);     // head
    c.fillEllipse(w * 0.10, h * 0.48, w * 0.05, h * 0.09, rgb(90, 170, 230));  // mask
    // The bubbles rise and drift back to the right, away from the swimming direction. Their radius
    // is 3 pixels at any canvas size.
    for (int i = 0; i < 3; ++i) c.ellipseOutline(w * (0.20 + 0.04 * i), h * (0.22 - 0.08 * i), 3, 3, 1, kWhiteEye);
}

// A grey dolphin heading left.
void paintDolphin(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb grey = rgb(120, 150, 175);
    // The tail is on the right here too, matching the dolphin's movement to the left.
    c.fillPolygon({{w * 0.80, h * 0.50}, {w, h * 0.15}, {w * 0.93, h * 0.55}, {w, h * 0.95}}, grey);
    c.fillEllipse(w * 0.48, h * 0.55, w * 0.36, h * 0.30, grey);
    c.fillPolygon({{w * 0.06, h * 0.55}, {w * 0.18, h * 0.45}, {w * 0.18, h * 0.65}}, grey);  // snout
    c.fillPolygon({{w * 0.45, h * 0.28}, {w * 0.60, 0}, {w * 0.62, h * 0.30}}, grey);        // fin
    c.fillEllipse(w * 0.45, h * 0.68, w * 0.28, h * 0.12, rgb(210, 225, 235));
    // The canvas is only 81 by 33 pixels, and the eye is a single dot of fixed size instead of the
    // two discs of eye().
    c.fillEllipse(w * 0.22, h * 0.48, 1.5, 1.5, kEye);
}

// A fan-shaped scallop shell with its ribs.
void paintScallop(Canvas& c) {
    const double w = c.width(), h = c.height();
    const PointF hinge{w * 0.5, h * 0.92};
    std::vector<PointF> fan{hinge};
    // The rim runs from 1.1 to 1.9 times pi, the upper side of the hinge. At i = 10 the angle is
    // 1.5 pi, straight up, and the point lies at 0.92 - 0.88 = 0.04 of the height. Together with
    // the hinge as first point this closes the fan.
    for (int i = 0; i <= 20; ++i) {
        const double angle = kPi * (1.1 + 0.8 * i / 20.0);
        fan.push_back({hinge.x + std::cos(angle) * w * 0.48, hinge.y + std::sin(angle) * h * 0.88});
    }
    c.fillPolygon(fan, rgb(245, 170, 120));
    // Nine ribs use a narrower angle and shorter radii than the rim, so they end inside the shell.
    for (int i = 0; i <= 8; ++i) {
        const double angle = kPi * (1.15 + 0.7 * i / 8.0);
        c.line(hinge.x, hinge.y, hinge.x + std::cos(angle) * w * 0.46, hinge.y + std::sin(angle) * h * 0.84, 2, rgb(200, 110, 70));
    }
    // The base is painted last to cover the point where the ribs meet.
    c.fillPolygon({{w * 0.36, h}, {w * 0.64, h}, {w * 0.58, h * 0.84}, {w * 0.42, h * 0.84}}, rgb(220, 140, 90));
}

// A strip of sea-bed sand with pebbles.
void paintSand(Canvas& c) {
    const double w = c.width(), h = c.height();
    // The gradient fills the whole canvas, so the pebbles must come after it.
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(230, 205, 140), rgb(190, 160, 100));
    // The pebbles alternate between 0.4 and 0.7 of the height, in fixed pixel sizes.
    for (int i = 0; i < 14; ++i) c.fillEllipse(w * (0.04 + 0.07 * i), h * (0.4 + 0.3 * (i % 2)), 4, 2.5, rgb(160, 140, 120));
}

// The victory's first picture: an open treasure chest full of gold on the sand.
void paintTreasure(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb wood = rgb(140, 80, 30), gold = rgb(250, 200, 30), band = rgb(90, 50, 20);
    c.fillRect(0, static_cast<int>(h * 0.85), c.width(), c.height(), rgb(230, 205, 140));
    // The lid widens towards the top, and the gap down to the chest at 0.45 is where the gold
    // shows.
    c.fillPolygon({{w * 0.28, h * 0.40}, {w * 0.72, h * 0.40}, {w * 0.76, h * 0.08}, {w * 0.24, h * 0.08}}, wood);  // lid
    c.fillRect(static_cast<int>(w * 0.25), static_cast<int>(h * 0.45), static_cast<int>(w * 0.50), static_cast<int>(h * 0.42), wood);
    // The coins lie in three heights, 0.44, 0.40 and 0.36, and are painted after the chest so that
    // the lowest overlap its edge.
    for (int i = 0; i < 12; ++i) c.fillEllipse(w * (0.29 + 0.038 * i), h * (0.44 - 0.04 * (i % 3)), w * 0.03, h * 0.05, gold);
    c.fillRect(static_cast<int>(w * 0.25), static_cast<int>(h * 0.55), static_cast<int>(w * 0.50), static_cast<int>(h * 0.05), band);
    // The lock follows the band because it has to lie across it.
    c.fillRect(static_cast<int>(w * 0.47), static_cast<int>(h * 0.52), static_cast<int>(w * 0.06), static_cast<int>(h * 0.12), gold);
    for (int i = 0; i < 5; ++i) c.fillEllipse(w * (0.12 + 0.19 * i), h * 0.9, w * 0.025, h * 0.035, gold);
}

// The picture that crosses the screen: a yellow submarine heading left.
void paintCrossing(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb yellow = rgb(250, 215, 30);
    c.fillEllipse(w * 0.48, h * 0.62, w * 0.40, h * 0.34, yellow);
    // The tower reaches down into the hull, so no gap shows between them.
    c.fillRect(static_cast<int>(w * 0.35), static_cast<int>(h * 0.12), static_cast<int>(w * 0.18), static_cast<int>(h * 0.25), yellow);
    c.line(w * 0.40, h * 0.12, w * 0.40, 0, 3, rgb(120, 120, 120));
    c.fillPolygon({{w * 0.86, h * 0.62}, {w, h * 0.30}, {w, h * 0.95}}, rgb(220, 180, 20));
    // Both radii come from the height, which keeps the portholes round on this wide canvas.
    for (int i = 0; i < 4; ++i) c.fillEllipse(w * (0.22 + 0.14 * i), h * 0.58, h * 0.10, h * 0.10, rgb(60, 140, 220));
}

// Play again: a round green button with a circular arrow.
void paintPlayAgain(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillEllipse(w / 2, h / 2, w * 0.48, h * 0.48, rgb(30, 160, 60));
    const double r = w * 0.28;
    // The 26 short strokes run clockwise from 0.2 pi to 1.7 pi, each starting where the last one
    // ended. The quarter circle left open gives room for the arrow's head.
    for (int i = 0; i < 26; ++i) {
        const double a = kPi * (0.2 + 1.5 * i / 26.0), b = kPi * (0.2 + 1.5 * (i + 1) / 26.0);
        c.line(w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, w / 2 + std::cos(b) * r, h / 2 + std::sin(b) * r, w * 0.08, kWhiteEye);
    }
    // The head points along the circle at the arc's end.
    const double end = kPi * 1.7, ex = w / 2 + std::cos(end) * r, ey = h / 2 + std::sin(end) * r;
    // `along` is the direction of travel at the arc's end and `across` points outwards from the
    // centre. Both have length 1, so the sizes below are in pixels.
    const PointF along{-std::sin(end), std::cos(end)}, across{std::cos(end), std::sin(end)};
    const double size = w * 0.13;
    // The base spans twice `size` across the ring, and the tip lies 1.3 times `size` ahead. At a
    // width of 115 that is about 30 and 19 pixels.
    c.fillPolygon({{ex + across.x * size, ey + across.y * size},
                   {ex - across.x * size, ey - across.y * size},
                   {ex + along.x * size * 1.3, ey + along.y * size * 1.3}},
                  kWhiteEye);
}

}  // namespace

// The names must match those given to drawn() in the design, since the lookup compares them
// exactly.
frame::art::Painter virnadelPicture(std::string_view name) {
    const struct { std::string_view name; void (*paint)(Canvas&); } painters[] = {
        {"diver", paintDiver},     {"seaweed", paintSeaweed}, {"fish", paintFish},         {"squid", paintSquid},
        {"starfish", paintStarfish}, {"octopus", paintOctopus}, {"frogman", paintFrogman}, {"dolphin", paintDolphin},
        {"scallop", paintScallop}, {"sand", paintSand},       {"treasure", paintTreasure}, {"crossing", paintCrossing},
        {"play-again", paintPlayAgain}};
    for (const auto& p : painters)
        if (p.name == name) return p.paint;
    // A name not in the list gives an empty painter, as happens with the design's "arrows".
    return {};
}

}  // namespace games
