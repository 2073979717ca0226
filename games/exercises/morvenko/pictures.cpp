// The pictures stored with the window: a gym wall, a barbell banner, a lifter
// poster, the four button pictures, the board with a keyboard on it and the
// victory podium.
#include <algorithm>
#include <cmath>
#include <vector>

#include "games/exercises/morvenko/morvenko.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

constexpr double kPi = 3.14159265358979;
const Argb kIron = rgb(60, 60, 70), kSteel = rgb(170, 175, 185), kPlateRed = rgb(200, 30, 30);

// A bar with two red plates and an iron one inside each, `plate` the
// plates' half height.
void barbell(Canvas& c, double x1, double x2, double y, double plate) {
    c.line(x1, y, x2, y, std::max(2.0, plate / 4), kSteel);
    for (int side : {-1, 1}) {
        const double outer = side < 0 ? x1 + plate * 0.4 : x2 - plate * 0.4;
        for (int k = 0; k < 2; ++k) {
            const double x = outer - side * k * plate * 0.45;
            c.fillEllipse(x, y, plate * 0.22, plate * (k ? 0.75 : 1.0), k ? kIron : kPlateRed);
        }
    }
}

// A cast plate hung on a wall peg at the left edge, lit from the top left
// like the buttons. The index number in the corner reads as the weight cast
// on its face: the grey of the face keeps it readable both in black and in
// the yellow a click gives it, and the hub stays below the widest number.
void hungPlate(Canvas& c) {
    const double cx = 16, cy = 26, r = 23.5, face = 20.5;
    const Argb metal = rgb(140, 144, 152);
    c.fillEllipse(cx + 3, cy + 3, r, r, rgb(0, 0, 70));  // its shadow on the wall
    c.fillEllipse(cx - 1, cy - 1, r, r, rgb(190, 195, 205));
    c.fillEllipse(cx + 1, cy + 1, r, r, rgb(60, 62, 72));
    c.fillEllipse(cx, cy, r - 1, r - 1, metal);
    // The face lies lower than the rim: its upper edge in shade.
    c.fillEllipse(cx - 1, cy - 1, face, face, rgb(90, 93, 100));
    c.fillEllipse(cx + 1, cy + 1, face, face, rgb(165, 170, 178));
    c.fillEllipse(cx, cy, face - 1, face - 1, rgb(128, 132, 140));
    // The raised hub, and the peg's end in its hole.
    c.fillEllipse(cx - 0.5, cy - 0.5, 5.5, 5.5, rgb(190, 195, 205));
    c.fillEllipse(cx, cy, 5.5, 5.5, metal);
    c.fillEllipse(cx, cy, 3, 3, rgb(20, 20, 30));
    c.fillEllipse(cx + 0.5, cy + 0.5, 2, 2, kSteel);
}

// Dark blue wall panels over a dark wooden floor, where the red quit label
// lies, and a plate hung on the wall in the top left corner.
void paintBackground(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), 440, rgb(0, 0, 120), rgb(10, 20, 200));
    for (int x = 0; x < c.width(); x += 80) c.fillRect(x, 0, 2, 440, rgb(0, 0, 95));
    c.fillRect(0, 440, c.width(), 40, rgb(72, 42, 18));
    for (int x = 0; x < c.width(); x += 53) c.fillRect(x, 440, 2, 40, rgb(44, 24, 10));
    c.fillRect(0, 438, c.width(), 3, rgb(40, 22, 8));
    hungPlate(c);
}

void paintBanner(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 210, 0));
    c.rectOutline(0, 0, c.width(), c.height(), 2, rgb(160, 90, 0));
    barbell(c, 12, c.width() - 12, c.height() / 2.0, 11);
}

// A lifter holding the bar over the head, on a pale poster.
void paintLifter(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(210, 235, 255));
    c.rectOutline(0, 0, c.width(), c.height(), 3, rgb(255, 200, 0));
    const Argb skin = rgb(240, 190, 150), suit = rgb(220, 30, 30);
    barbell(c, 10, 90, 20, 12);
    c.line(38, 50, 30, 22, 6, skin);  // arms up to the bar
    c.line(62, 50, 70, 22, 6, skin);
    c.fillEllipse(50, 40, 10, 11, skin);
    c.fillRect(38, 50, 24, 30, suit);
    c.line(42, 78, 32, 102, 7, rgb(40, 40, 120));  // legs apart
    c.line(58, 78, 68, 102, 7, rgb(40, 40, 120));
    c.fillRect(24, 100, 16, 6, kIron);
    c.fillRect(60, 100, 16, 6, kIron);
}

struct Disc {
    double cx, cy, r;
};

// A round button in the picture's upper part: the caption below it lies
// over the picture's lower edge.
Disc roundButton(Canvas& c, Argb face) {
    const double r = std::min(c.width(), c.height() - 14) / 2.0 - 2;
    const Disc disc{c.width() / 2.0, r + 1, r};
    c.fillEllipse(disc.cx + 2, disc.cy + 2, r - 1, r - 1, rgb(0, 0, 60));
    c.fillEllipse(disc.cx, disc.cy, r - 1, r - 1, face);
    c.ellipseOutline(disc.cx, disc.cy, r - 1, r - 1, 3, rgb(255, 255, 255));
    return disc;
}

// A new game: a star on a green button.
void paintNewButton(Canvas& c) {
    const Disc d = roundButton(c, rgb(30, 170, 60));
    std::vector<frame::art::PointF> star;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, r = d.r * (i % 2 ? 0.33 : 0.8);
        star.push_back({d.cx + r * std::cos(a), d.cy + r * std::sin(a)});
    }
    c.fillPolygon(star, rgb(255, 240, 80));
}

// The next character: a key cap and an arrow on an orange button.
void paintDrawButton(Canvas& c) {
    const Disc d = roundButton(c, rgb(240, 130, 20));
    const int side = static_cast<int>(d.r);
    const int x = static_cast<int>(d.cx - d.r * 0.7), y = static_cast<int>(d.cy - d.r * 0.6);
    c.fillRect(x, y, side, side, rgb(250, 250, 250));
    c.rectOutline(x, y, side, side, 2, kIron);
    const double ax = d.cx + d.r * 0.45, ay = d.cy + d.r * 0.45;
    c.line(ax - 10, ay - 10, ax, ay, 4, rgb(255, 255, 255));
    c.fillPolygon({{ax + 4, ay - 10}, {ax + 4, ay + 4}, {ax - 10, ay + 4}}, rgb(255, 255, 255));
}

// The check: a white tick on a blue button.
void paintCheckButton(Canvas& c) {
    const Disc d = roundButton(c, rgb(30, 90, 220));
    c.line(d.cx - d.r * 0.5, d.cy, d.cx - d.r * 0.1, d.cy + d.r * 0.4, 6, rgb(255, 255, 255));
    c.line(d.cx - d.r * 0.1, d.cy + d.r * 0.4, d.cx + d.r * 0.55, d.cy - d.r * 0.45, 6, rgb(255, 255, 255));
}

// The sound switch: a loudspeaker and its waves.
void paintSoundButton(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 230, 120));
    c.rectOutline(0, 0, c.width(), c.height(), 2, rgb(150, 90, 0));
    c.fillRect(14, 18, 12, 14, kIron);
    c.fillPolygon({{26, 18}, {40, 6}, {40, 44}, {26, 32}}, kIron);
    for (double r : {10.0, 18.0, 26.0}) {
        for (int step = -4; step <= 4; ++step) {
            const double a = step * kPi / 16;
            c.fillEllipse(42 + r * std::cos(a), 25 + r * std::sin(a), 1.6, 1.6, rgb(200, 40, 40));
        }
    }
}

// A wooden board with a small keyboard between the character and the answer,
// on a white sheet: the magenta character reads at 3 : 1 on nothing darker.
void paintBoard(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(140, 85, 35));
    c.fillRect(8, 8, c.width() - 16, c.height() - 16, rgb(255, 255, 255));
    c.rectOutline(8, 8, c.width() - 16, c.height() - 16, 2, rgb(90, 50, 20));
    // The keyboard.
    c.fillRect(140, 70, 220, 100, rgb(80, 80, 90));
    for (int row = 0; row < 4; ++row)
        for (int key = 0; key < 10 - (row == 3 ? 4 : 0); ++key) {
            const int x = 150 + key * 20 + row * 5 + (row == 3 ? 40 : 0), y = 80 + row * 21;
            c.fillRect(x, y, 16, 17, rgb(245, 245, 245));
        }
    // From the character to the keyboard, and on to the answer box.
    c.line(110, 120, 132, 120, 5, rgb(230, 40, 140));
    c.fillPolygon({{130, 110}, {140, 120}, {130, 130}}, rgb(230, 40, 140));
    c.line(366, 120, 374, 120, 5, rgb(230, 40, 140));
    c.fillPolygon({{372, 110}, {382, 120}, {372, 130}}, rgb(230, 40, 140));
}

// A gold cup on the podium, over a dark band for the victory texts.
void paintVictory(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), 250, rgb(60, 140, 255), rgb(180, 220, 255));
    c.fillRect(0, 250, c.width(), c.height() - 250, rgb(0, 0, 120));
    const Argb gold = rgb(255, 200, 20), podium = rgb(240, 240, 245);
    c.fillRect(164, 170, 100, 80, podium);
    c.fillRect(74, 200, 90, 50, podium);
    c.fillRect(264, 215, 90, 35, podium);
    c.fillPolygon({{174, 60}, {254, 60}, {238, 120}, {190, 120}}, gold);
    c.ellipseOutline(172, 80, 14, 18, 5, gold);
    c.ellipseOutline(256, 80, 14, 18, 5, gold);
    c.fillRect(208, 120, 12, 30, gold);
    c.fillRect(186, 150, 56, 14, gold);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        c.fillEllipse(214 + 140 * std::cos(a), 95 + 70 * std::sin(a), 4, 4, rgb(255, 255, 255));
    }
    barbell(c, 80, 348, 330, 16);  // below the victory texts
}

}  // namespace

frame::art::Painter morvenkoPicture(std::string_view name) {
    if (name == "background") return paintBackground;
    if (name == "banner") return paintBanner;
    if (name == "lifter") return paintLifter;
    if (name == "new_button") return paintNewButton;
    if (name == "draw_button") return paintDrawButton;
    if (name == "check_button") return paintCheckButton;
    if (name == "sound_button") return paintSoundButton;
    if (name == "board") return paintBoard;
    if (name == "victory") return paintVictory;
    return {};
}

}  // namespace games
