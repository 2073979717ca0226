// The pictures stored with the window: icy water, the fish, the plain yellow
// answer picture, two ice floes, the bear on its back, the penguin and the
// bear's head of the victory screen.
#include <cmath>

#include "games/exercises/cavelmo/cavelmo.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

const Argb kSnow = rgb(250, 252, 255), kShade = rgb(205, 220, 235), kInk = rgb(20, 20, 30);

void paintIce(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(170, 220, 245), rgb(100, 170, 225));
    // Drifting ice and ripples.
    const struct {
        double x, y, rx, ry;
    } drifts[] = {{90, 60, 60, 18}, {600, 40, 70, 16}, {640, 300, 40, 12}, {330, 470, 80, 14}, {40, 250, 30, 10}};
    for (const auto& drift : drifts) {
        c.fillEllipse(drift.x, drift.y, drift.rx, drift.ry, rgb(235, 245, 255));
        c.fillEllipse(drift.x + drift.rx * 0.2, drift.y + drift.ry * 0.4, drift.rx * 0.7, drift.ry * 0.5, kShade);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = (i * 97) % c.width(), y = 20 + (i * 53) % (c.height() - 40);
        c.line(x, y, x + 18, y, 1.5, rgb(190, 225, 250));
    }
    // A plain snowbank in the corner where the red quit label lies: once the
    // floes are gone from the victory screen, the label reads on it.
    c.fillEllipse(570, 455, 62, 24, rgb(235, 245, 255));
}

void paintFish(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillPolygon({{w * 0.78, h * 0.5}, {w, h * 0.1}, {w, h * 0.9}}, rgb(230, 120, 30));
    c.fillEllipse(w * 0.42, h * 0.5, w * 0.4, h * 0.38, rgb(250, 150, 40));
    c.fillEllipse(w * 0.42, h * 0.62, w * 0.32, h * 0.18, rgb(255, 210, 120));
    c.fillEllipse(w * 0.16, h * 0.42, h * 0.09, h * 0.09, kInk);
    c.line(w * 0.5, h * 0.15, w * 0.5, h * 0.85, 1.5, rgb(200, 90, 20));
}

void paintYellow(Canvas& c) { c.fillRect(0, 0, c.width(), c.height(), rgb(255, 255, 0)); }

// A white floe on blue water, drawn to fill its box.
void paintFloe(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRect(0, 0, c.width(), c.height(), rgb(40, 120, 200));
    for (int i = 0; i < 6; ++i) c.line(w * 0.05, h * (0.1 + i * 0.16), w * 0.3, h * (0.1 + i * 0.16), 1.5, rgb(120, 180, 235));
    c.fillPolygon({{w * 0.08, h * 0.3}, {w * 0.45, h * 0.1}, {w * 0.9, h * 0.22}, {w * 0.95, h * 0.7}, {w * 0.6, h * 0.92},
                   {w * 0.15, h * 0.8}},
                  kSnow);
    c.fillPolygon({{w * 0.15, h * 0.8}, {w * 0.6, h * 0.92}, {w * 0.95, h * 0.7}, {w * 0.95, h * 0.78}, {w * 0.6, h},
                   {w * 0.15, h * 0.88}},
                  kShade);
}

// The bear lies on its back, paws up, ready for the fish.
void paintBear(Canvas& c) {
    c.fillEllipse(100, 140, 98, 14, rgb(235, 245, 255));  // the snow under it
    c.fillEllipse(105, 105, 70, 38, kSnow);
    c.ellipseOutline(105, 105, 70, 38, 2, kShade);
    for (double x : {62.0, 95.0, 128.0, 152.0}) {  // paws up in the air
        c.line(x, 85, x - 6, 45, 16, kSnow);
        c.fillEllipse(x - 6, 42, 9, 8, kSnow);
        c.fillEllipse(x - 6, 38, 5, 3, kShade);
    }
    c.fillEllipse(30, 105, 30, 26, kSnow);  // head, ears, face
    c.fillEllipse(18, 82, 8, 8, kSnow);
    c.fillEllipse(44, 82, 8, 8, kSnow);
    c.fillEllipse(20, 100, 3, 3, kInk);
    c.fillEllipse(40, 100, 3, 3, kInk);
    c.fillEllipse(30, 114, 6, 4, kInk);
    c.line(24, 122, 36, 122, 2, kInk);
}

void paintPenguin(Canvas& c) {
    const double cx = c.width() / 2.0;
    c.fillEllipse(cx, 80, 30, 50, kInk);
    c.fillEllipse(cx, 88, 20, 38, kSnow);
    c.fillEllipse(cx, 30, 20, 22, kInk);
    c.fillEllipse(cx - 7, 26, 4, 4, kSnow);
    c.fillEllipse(cx + 7, 26, 4, 4, kSnow);
    c.fillEllipse(cx - 7, 26, 2, 2, kInk);
    c.fillEllipse(cx + 7, 26, 2, 2, kInk);
    c.fillPolygon({{cx - 5, 35}, {cx + 5, 35}, {cx, 44}}, rgb(255, 160, 0));
    c.fillEllipse(cx - 28, 80, 7, 26, kInk);  // flippers
    c.fillEllipse(cx + 28, 80, 7, 26, kInk);
    c.fillEllipse(cx - 12, 128, 11, 5, rgb(255, 160, 0));
    c.fillEllipse(cx + 12, 128, 11, 5, rgb(255, 160, 0));
}

void paintWideFloe(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillPolygon({{0, h * 0.35}, {w * 0.25, h * 0.1}, {w * 0.7, h * 0.05}, {w, h * 0.3}, {w, h * 0.75}, {w * 0.6, h},
                   {w * 0.1, h * 0.9}},
                  kSnow);
    c.fillPolygon({{0, h * 0.75}, {w * 0.1, h * 0.9}, {w * 0.6, h}, {w, h * 0.75}, {w, h * 0.85}, {w * 0.6, h},
                   {w * 0.1, h}, {0, h * 0.9}},
                  kShade);
}

// A big friendly face with a fish in its mouth.
void paintBearHead(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0 + 10;
    c.fillEllipse(cx - 100, cy - 95, 40, 38, kSnow);
    c.fillEllipse(cx + 100, cy - 95, 40, 38, kSnow);
    c.fillEllipse(cx - 100, cy - 95, 20, 19, rgb(255, 190, 200));
    c.fillEllipse(cx + 100, cy - 95, 20, 19, rgb(255, 190, 200));
    c.fillEllipse(cx, cy, 140, 118, kSnow);
    c.ellipseOutline(cx, cy, 140, 118, 3, kShade);
    c.fillEllipse(cx - 50, cy - 30, 14, 16, kInk);
    c.fillEllipse(cx + 50, cy - 30, 14, 16, kInk);
    c.fillEllipse(cx - 46, cy - 35, 4, 4, kSnow);
    c.fillEllipse(cx + 54, cy - 35, 4, 4, kSnow);
    c.fillEllipse(cx, cy + 30, 60, 45, rgb(240, 235, 225));
    c.fillEllipse(cx, cy + 12, 22, 15, kInk);
    c.line(cx, cy + 27, cx, cy + 50, 4, kInk);
    c.line(cx - 30, cy + 52, cx + 30, cy + 52, 4, kInk);
    c.fillPolygon({{cx + 25, cy + 52}, {cx + 115, cy + 30}, {cx + 115, cy + 78}}, rgb(250, 150, 40));
    c.fillPolygon({{cx + 110, cy + 54}, {cx + 140, cy + 32}, {cx + 140, cy + 76}}, rgb(230, 120, 30));
}

}  // namespace

frame::art::Painter cavelmoPicture(std::string_view name) {
    if (name == "ice") return paintIce;
    if (name == "fish") return paintFish;
    if (name == "yellow") return paintYellow;
    if (name == "floe") return paintFloe;
    if (name == "bear") return paintBear;
    if (name == "penguin") return paintPenguin;
    if (name == "wide_floe") return paintWideFloe;
    if (name == "bear_head") return paintBearHead;
    return {};
}

}  // namespace games
