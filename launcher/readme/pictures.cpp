// The pictures stored with the read-me's window: grey stone arrows and a
// stone tablet for the navigation, and the yellow letter box of the online
// program.
#include "launcher/readme/readme.h"

namespace launcher {

using frame::art::Canvas;
using frame::art::rgb;

namespace {

const frame::art::Argb kStone = rgb(150, 150, 146), kStoneLight = rgb(196, 196, 190), kStoneDark = rgb(92, 92, 88);

// Draws both arrows from one outline given in fractions of the canvas. For the left arrow x()
// mirrors the fraction: on a 49 pixel canvas the tip at 0.96 falls at 47.04 pointing right and at
// 1.96 pointing left.
void stoneArrow(Canvas& c, bool right) {
    const double w = c.width(), h = c.height();
    auto x = [&](double fraction) { return right ? fraction * w : (1 - fraction) * w; };
    const std::vector<frame::art::PointF> arrow{{x(0.04), h * 0.32}, {x(0.56), h * 0.32}, {x(0.56), h * 0.06},
                                                {x(0.96), h * 0.5},  {x(0.56), h * 0.94}, {x(0.56), h * 0.68},
                                                {x(0.04), h * 0.68}};
    // The offset is added after mirroring, so the shadow falls to the lower right of both arrows.
    // It has to be painted before the arrow that covers it.
    std::vector<frame::art::PointF> shadow;
    for (auto p : arrow) shadow.push_back({p.x + 2, p.y + 2});
    c.fillPolygon(shadow, kStoneDark);
    c.fillPolygon(arrow, kStone);
    c.line(x(0.06), h * 0.36, x(0.54), h * 0.36, 1.5, kStoneLight);
    c.line(x(0.58), h * 0.14, x(0.9), h * 0.48, 1.5, kStoneLight);
}

void paintStoneTablet(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(3, 3, w - 3, h - 3, kStoneDark);
    c.verticalGradient(0, 0, w - 3, h - 3, kStoneLight, kStone);
    c.rectOutline(0, 0, w - 3, h - 3, 1, kStoneDark);
    // The lines of "writing" lie at y = 7, 13, 19 and 25, which fits the 33 pixel height; every
    // second one is 8 pixels shorter.
    for (int line = 0; line < 4; ++line) {
        const double y = 7 + line * 6;
        c.line(7, y, w - 10 - (line % 2) * 8, y, 1.5, kStoneDark);
    }
}

// A yellow letter box fixed to a stone wall, as photographed.
void paintLetterBox(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(170, 160, 140));
    // Odd rows are shifted by half a brick, 11 pixels. Columns start at -1 so that such a row
    // begins at -11 and leaves no gap at the left edge.
    for (int row = 0; row * 12 < h; ++row)
        for (int col = -1; col * 22 < w; ++col)
            c.rectOutline(col * 22 + (row % 2) * 11, row * 12, 22, 12, 1, rgb(120, 110, 96));
    c.fillRect(w / 4 + 3, h / 6 + 3, w / 2, h * 2 / 3, rgb(60, 50, 30));
    c.verticalGradient(w / 4, h / 6, w / 2, h * 2 / 3, rgb(255, 220, 40), rgb(220, 170, 10));
    c.fillRect(w / 4 + 8, h / 6 + 12, w / 2 - 16, 5, rgb(40, 40, 40));  // the slot
    c.fillRect(w / 2 - 8, h / 2 + 4, 16, 10, rgb(30, 60, 150));         // the post badge
}

}  // namespace

// The names must match those readMeDesign passes to Picture::design. An unknown name gives an
// empty painter, which ReadMe::painter tests for.
frame::art::Painter readMePicture(std::string_view name) {
    if (name == "stone arrow right") return [](Canvas& c) { stoneArrow(c, true); };
    if (name == "stone arrow left") return [](Canvas& c) { stoneArrow(c, false); };
    if (name == "stone tablet") return paintStoneTablet;
    if (name == "letter box") return paintLetterBox;
    return {};
}

}  // namespace launcher
