// The miss animals, each seen from the side and drawn in proportion to the
// size asked for.
#include "games/gridsearch/ambrelo/animal_pictures.h"

namespace games::ambrelo {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

const Argb kBlack = rgb(25, 25, 25);
const Argb kWhite = rgb(255, 255, 255);

// Four legs under a body, from the fraction `left` to `right` of the width.
void legs(Canvas& c, double left, double right, double top, double bottom, double thickness, Argb colour) {
    // The two inner legs stand 0.08 of the width inside the outer ones: for the dog, 0.28 and 0.68
    // give legs at 0.28, 0.36, 0.60 and 0.68. Callers draw the legs first, so that the body
    // painted afterwards covers their upper ends.
    const double w = c.width(), h = c.height();
    for (const double x : {left, left + 0.08, right - 0.08, right})
        c.line(w * x, h * top, w * x, h * bottom, thickness, colour);
}

// The place scales with the canvas but the size, 2 by 2, does not, so a small picture gets the
// same eye as a large one.
void eye(Canvas& c, double x, double y) { c.fillEllipse(c.width() * x, c.height() * y, 2, 2, kBlack); }

void paintDog(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb coat = rgb(170, 110, 50);
    legs(c, 0.28, 0.68, 0.6, 0.95, w * 0.05, coat);
    c.line(w * 0.18, h * 0.5, w * 0.08, h * 0.25, w * 0.04, coat);
    c.fillEllipse(w * 0.48, h * 0.55, w * 0.28, h * 0.18, coat);
    c.fillEllipse(w * 0.78, h * 0.35, w * 0.13, h * 0.17, coat);
    c.fillEllipse(w * 0.90, h * 0.40, w * 0.08, h * 0.08, coat);
    c.fillEllipse(w * 0.72, h * 0.38, w * 0.05, h * 0.16, rgb(110, 60, 25));
    c.fillEllipse(w * 0.97, h * 0.37, w * 0.025, h * 0.035, kBlack);
    eye(c, 0.82, 0.3);
}

void paintCow(Canvas& c) {
    const double w = c.width(), h = c.height();
    legs(c, 0.25, 0.70, 0.6, 0.95, w * 0.05, kWhite);
    c.fillEllipse(w * 0.48, h * 0.5, w * 0.32, h * 0.22, kWhite);
    // The patches come after the white body they lie on; drawn earlier, they would vanish under
    // it.
    c.fillEllipse(w * 0.38, h * 0.45, w * 0.09, h * 0.1, kBlack);
    c.fillEllipse(w * 0.58, h * 0.58, w * 0.08, h * 0.09, kBlack);
    // The udder hangs between the inner legs, which stand at 0.33 and 0.62 of the width.
    c.fillEllipse(w * 0.5, h * 0.72, w * 0.07, h * 0.06, rgb(245, 160, 170));
    c.fillEllipse(w * 0.84, h * 0.38, w * 0.1, h * 0.15, kWhite);
    c.fillEllipse(w * 0.88, h * 0.48, w * 0.08, h * 0.07, rgb(245, 160, 170));
    c.line(w * 0.8, h * 0.24, w * 0.76, h * 0.1, 2, rgb(220, 200, 150));
    c.line(w * 0.88, h * 0.24, w * 0.92, h * 0.1, 2, rgb(220, 200, 150));
    c.line(w * 0.16, h * 0.4, w * 0.1, h * 0.75, 2, kWhite);
    eye(c, 0.84, 0.34);
}

void paintCat(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb fur = rgb(240, 150, 50);
    c.line(w * 0.25, h * 0.75, w * 0.1, h * 0.3, w * 0.05, fur);
    c.fillEllipse(w * 0.45, h * 0.68, w * 0.22, h * 0.26, fur);
    c.fillEllipse(w * 0.62, h * 0.32, w * 0.15, h * 0.2, fur);
    c.fillPolygon({{w * 0.50, h * 0.22}, {w * 0.52, h * 0.02}, {w * 0.60, h * 0.16}}, fur);
    c.fillPolygon({{w * 0.64, h * 0.16}, {w * 0.74, h * 0.02}, {w * 0.76, h * 0.24}}, fur);
    eye(c, 0.57, 0.3);
    eye(c, 0.68, 0.3);
    // Two whiskers a side leave one point at 0.4 of the height: -0.04 ends the upper one at 0.34,
    // and 0.02 ends the lower one at 0.40, level with its start.
    for (const double dy : {-0.04, 0.02}) {
        c.line(w * 0.62, h * 0.4, w * 0.88, h * (0.38 + dy), 1, kBlack);
        c.line(w * 0.62, h * 0.4, w * 0.38, h * (0.38 + dy), 1, kBlack);
    }
}

void paintPig(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb pink = rgb(250, 170, 185);
    legs(c, 0.3, 0.66, 0.6, 0.93, w * 0.06, pink);
    c.fillEllipse(w * 0.48, h * 0.52, w * 0.32, h * 0.26, pink);
    c.fillEllipse(w * 0.8, h * 0.45, w * 0.13, h * 0.18, pink);
    c.fillEllipse(w * 0.93, h * 0.5, w * 0.05, h * 0.08, rgb(230, 120, 140));
    c.fillPolygon({{w * 0.74, h * 0.3}, {w * 0.78, h * 0.12}, {w * 0.84, h * 0.3}}, pink);
    // An outline, not a filled shape: the ring reads as a curled tail.
    c.ellipseOutline(w * 0.13, h * 0.4, w * 0.05, h * 0.07, 2, rgb(230, 120, 140));
    eye(c, 0.82, 0.4);
}

void paintHorse(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb coat = rgb(140, 80, 40), mane = rgb(60, 35, 20);
    legs(c, 0.25, 0.65, 0.55, 0.97, w * 0.04, coat);
    c.fillEllipse(w * 0.45, h * 0.48, w * 0.28, h * 0.16, coat);
    c.fillPolygon({{w * 0.62, h * 0.45}, {w * 0.74, h * 0.1}, {w * 0.84, h * 0.16}, {w * 0.74, h * 0.5}}, coat);
    c.fillEllipse(w * 0.86, h * 0.2, w * 0.1, h * 0.09, coat);
    c.line(w * 0.72, h * 0.12, w * 0.64, h * 0.42, w * 0.03, mane);
    c.line(w * 0.18, h * 0.42, w * 0.08, h * 0.75, w * 0.04, mane);
    eye(c, 0.83, 0.16);
}

// A cuckoo clock: a wooden house with a dial, a bird at its door and two
// weights on chains.
void paintCuckoo(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb wood = rgb(120, 70, 30);
    // The chains start at 0.7, above the foot of the house at 0.3 + 0.42 = 0.72, and are drawn
    // before it, so the wall hides their upper ends.
    c.line(w * 0.42, h * 0.7, w * 0.42, h * 0.9, 1, kBlack);
    c.line(w * 0.58, h * 0.7, w * 0.58, h * 0.95, 1, kBlack);
    // `fillRect` gets whole numbers, and the cast drops the fraction: at a width of 89, the left
    // edge 34.71 becomes 34 and the width 5.34 becomes 5. The weight starts at 0.88, above the
    // chain's end at 0.9, so the two meet.
    c.fillRect(static_cast<int>(w * 0.39), static_cast<int>(h * 0.88), static_cast<int>(w * 0.06), static_cast<int>(h * 0.1), rgb(200, 160, 40));
    c.fillRect(static_cast<int>(w * 0.55), static_cast<int>(h * 0.92), static_cast<int>(w * 0.06), static_cast<int>(h * 0.08), rgb(200, 160, 40));
    c.fillRect(static_cast<int>(w * 0.3), static_cast<int>(h * 0.3), static_cast<int>(w * 0.4), static_cast<int>(h * 0.42), wood);
    c.fillPolygon({{w * 0.24, h * 0.32}, {w * 0.5, h * 0.02}, {w * 0.76, h * 0.32}}, rgb(80, 45, 20));
    c.fillEllipse(w * 0.5, h * 0.52, w * 0.11, h * 0.14, rgb(250, 245, 225));
    c.line(w * 0.5, h * 0.52, w * 0.5, h * 0.42, 1.5, kBlack);
    c.line(w * 0.5, h * 0.52, w * 0.56, h * 0.55, 1.5, kBlack);
    c.fillRect(static_cast<int>(w * 0.45), static_cast<int>(h * 0.16), static_cast<int>(w * 0.1), static_cast<int>(h * 0.12), rgb(40, 25, 10));
    // The bird is centred on the door's right edge, 0.45 + 0.1 = 0.55, and painted after the dark
    // opening, so it seems to lean out.
    c.fillEllipse(w * 0.55, h * 0.21, w * 0.05, h * 0.05, rgb(240, 200, 60));
    c.fillPolygon({{w * 0.6, h * 0.2}, {w * 0.66, h * 0.22}, {w * 0.6, h * 0.24}}, rgb(240, 120, 20));
}

void paintSheep(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb wool = rgb(245, 245, 235);
    legs(c, 0.3, 0.66, 0.6, 0.95, w * 0.04, kBlack);
    // Five tufts above and five below, at 0.25, 0.35, 0.45, 0.55 and 0.65 of the width, give the
    // fleece a bumpy outline; the large ellipse that follows fills the middle between the rows.
    for (int i = 0; i < 5; ++i) {
        c.fillEllipse(w * (0.25 + i * 0.1), h * 0.38, w * 0.09, h * 0.12, wool);
        c.fillEllipse(w * (0.25 + i * 0.1), h * 0.6, w * 0.09, h * 0.12, wool);
    }
    c.fillEllipse(w * 0.46, h * 0.5, w * 0.26, h * 0.17, wool);
    c.fillEllipse(w * 0.82, h * 0.38, w * 0.09, h * 0.14, kBlack);
    c.fillEllipse(w * 0.78, h * 0.3, w * 0.05, h * 0.04, kBlack);
    // The head is black, so the black `eye()` would not show on it; this one is white and a little
    // smaller.
    c.fillEllipse(w * 0.85, h * 0.34, 1.5, 1.5, kWhite);
}

void paintWhale(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb blue = rgb(40, 90, 170);
    c.fillEllipse(w * 0.5, h * 0.62, w * 0.4, h * 0.22, blue);
    c.fillEllipse(w * 0.55, h * 0.72, w * 0.3, h * 0.1, rgb(160, 190, 230));
    // The third point, at 0.08, is pulled in towards the body between the two tips at the left
    // edge, which notches the tail into two flukes.
    c.fillPolygon({{w * 0.12, h * 0.6}, {w * 0.0, h * 0.42}, {w * 0.08, h * 0.62}, {w * 0.0, h * 0.82}}, blue);
    c.line(w * 0.62, h * 0.4, w * 0.62, h * 0.15, 2, rgb(120, 190, 255));
    // The two arms leave the stem at 0.2, below its top at 0.15, and part by 0.08 of the width to
    // either side.
    c.line(w * 0.62, h * 0.2, w * 0.54, h * 0.06, 2, rgb(120, 190, 255));
    c.line(w * 0.62, h * 0.2, w * 0.7, h * 0.06, 2, rgb(120, 190, 255));
    c.line(w * 0.72, h * 0.7, w * 0.86, h * 0.66, 1.5, kBlack);
    eye(c, 0.74, 0.58);
}

}  // namespace

frame::art::Painter animalPicture(std::string_view name) {
    if (name == "dog") return paintDog;
    if (name == "cow") return paintCow;
    if (name == "cat") return paintCat;
    if (name == "pig") return paintPig;
    if (name == "horse") return paintHorse;
    if (name == "cuckoo") return paintCuckoo;
    if (name == "sheep") return paintSheep;
    if (name == "whale") return paintWhale;
    // An empty painter tells the caller that the name belongs to no animal here, so it can look
    // elsewhere.
    return {};
}

}  // namespace games::ambrelo
