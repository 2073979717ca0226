// The four building machines, drawn facing left on a grid of 100 × 45:
// a dump truck, a bulldozer, a backhoe loader and a crane.
#include "games/falling/tiruvel/machines.h"

#include "games/falling/tiruvel/sketch.h"

namespace games::tiruvel {

namespace {
using frame::art::rgb;

const frame::art::Argb kYellow = rgb(250, 190, 20);
const frame::art::Argb kDarkYellow = rgb(200, 140, 10);
const frame::art::Argb kGlass = rgb(170, 220, 250);
const frame::art::Argb kSteel = rgb(90, 90, 100);
const frame::art::Argb kBlack = rgb(30, 30, 30);

void cab(Sketch& s, double x, double y, double w, double h) {
    s.rect(x, y, w, h, kYellow);
    s.rect(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.45, kGlass);
}
}  // namespace

void paintDumpTruck(frame::art::Canvas& canvas) {
    Sketch s(canvas, 100, 45);
    s.rect(4, 27, 92, 7, kSteel);                                          // chassis
    cab(s, 4, 8, 22, 20);                                                  // the cab at the front
    s.polygon({{30, 6}, {97, 3}, {95, 27}, {34, 27}}, rgb(230, 90, 30));  // the tipping body
    s.polygon({{34, 10}, {92, 8}, {91, 23}, {36, 23}}, rgb(200, 70, 20));
    for (double x : {16.0, 62.0, 82.0}) s.wheel(x, 36, 8);
}

void paintBulldozer(frame::art::Canvas& canvas) {
    Sketch s(canvas, 100, 45);
    s.polygon({{2, 12}, {14, 10}, {14, 40}, {0, 42}}, kDarkYellow);  // the blade
    s.line(14, 24, 30, 20, 3, kSteel);
    s.rect(26, 18, 66, 12, kYellow);  // the body
    cab(s, 54, 2, 26, 17);
    s.rect(36, 12, 4, 7, kBlack);  // the exhaust
    s.ellipse(58, 36, 38, 8, kBlack);  // the track
    for (double x : {28.0, 43.0, 58.0, 73.0, 88.0}) s.circle(x, 36, 4.5, rgb(120, 120, 125));
}

void paintBackhoeLoader(frame::art::Canvas& canvas) {
    Sketch s(canvas, 100, 45);
    s.polygon({{0, 26}, {10, 22}, {14, 34}, {2, 36}}, kSteel);  // the front bucket
    s.line(10, 27, 30, 22, 3, kDarkYellow);
    s.rect(22, 18, 54, 14, kYellow);  // the body
    cab(s, 42, 2, 24, 17);
    s.line(76, 22, 90, 4, 3.5, kDarkYellow);  // the digging arm at the back
    s.line(90, 4, 98, 22, 3, kDarkYellow);
    s.polygon({{93, 20}, {100, 22}, {99, 31}, {92, 28}}, kSteel);
    s.wheel(30, 35, 7);
    s.wheel(66, 33, 10);
}

void paintCrane(frame::art::Canvas& canvas) {
    Sketch s(canvas, 100, 45);
    s.rect(30, 26, 66, 8, kSteel);  // the carrier
    cab(s, 80, 12, 16, 15);
    s.rect(46, 16, 28, 11, kYellow);  // the turntable
    // The boom, a lattice rising to the left, and its hook.
    s.line(60, 18, 8, 1, 4, kDarkYellow);
    s.line(66, 20, 12, 2, 2, kDarkYellow);
    for (int i = 0; i < 6; ++i) {
        const double x = 56 - i * 8;
        s.line(x, 17 - i * 2.7, x - 3, 14 - i * 2.7, 1.2, kDarkYellow);
    }
    s.line(8, 1, 8, 20, 0.8, kBlack);
    s.polygon({{6, 20}, {10, 20}, {10, 24}, {7, 26}, {5, 24}}, kSteel);
    for (double x : {40.0, 56.0, 72.0, 88.0}) s.wheel(x, 36, 7.5);
}

}  // namespace games::tiruvel
