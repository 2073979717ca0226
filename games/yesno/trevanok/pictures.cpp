// The pictures stored with the window: the misty mountains behind the game,
// the mouse strip, the loudspeaker, the door, and the two play-again
// pictures (a heart, a double food bowl).
#include <cmath>

#include "games/yesno/trevanok/painting.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

namespace trevanok {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

namespace {

constexpr double kPi = 3.14159265358979;

// A ridge's height at x: a few peaks of different widths, sharpened.
double ridgeHeight(double x, double wave, double phase) {
    const double broad = 1 - std::abs(std::sin(x * wave + phase));
    const double narrow = 1 - std::abs(std::sin(x * wave * 2.7 + phase * 3));
    const double swell = 0.5 + 0.5 * std::sin(x * wave * 0.45 + phase * 2);
    return 0.5 * broad + 0.25 * narrow * narrow + 0.25 * swell;
}

// Ridges at dusk from far to near under a fading sky, mist rising from the
// foot of the farthest. The ridges stay dark where the game writes its light
// and its red texts, so both read on them.
void paintMountains(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height() / 2, rgb(30, 44, 90), rgb(116, 118, 160));
    struct Ridge {
        double base, height, wave, phase;
        Argb colour;
    };
    const Ridge ridges[] = {{250, 170, 0.008, 0.4, rgb(40, 50, 78)},
                            {320, 150, 0.012, 1.9, rgb(30, 40, 64)},
                            {390, 130, 0.016, 0.9, rgb(20, 30, 46)},
                            {460, 100, 0.021, 2.6, rgb(10, 20, 22)}};
    for (const Ridge& r : ridges) {
        std::vector<frame::art::PointF> outline{{0, static_cast<double>(c.height())}};
        for (int x = 0; x <= c.width(); x += 4)
            outline.push_back({static_cast<double>(x), r.base - r.height * ridgeHeight(x, r.wave, r.phase)});
        outline.push_back({static_cast<double>(c.width()), static_cast<double>(c.height())});
        c.fillPolygon(outline, r.colour);
        if (&r != &ridges[0]) continue;
        // Thickest at the ridge's foot, thinning above and below it.
        constexpr int kAbove = 56, kBelow = 40;
        for (int row = -kAbove; row < kBelow; ++row) {
            const int thickness = row < 0 ? kAbove + row : kBelow - row;
            const auto alpha = static_cast<Argb>(130 * thickness / kAbove);
            c.fillRect(0, static_cast<int>(r.base) + row, c.width(), 1, (alpha << 24) | 0xAAB4CD);
        }
    }
    // Dark firs on the nearest slope.
    for (int x = 20; x < c.width(); x += 46) {
        const double foot = 476 - (x % 3) * 6;
        c.fillPolygon({{x - 10.0, foot}, {x + 10.0, foot}, {static_cast<double>(x), foot - 42}}, rgb(4, 12, 10));
    }
}

// A grey mouse at the left end; its tail runs along the strip to the right end.
void paintMouseStrip(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(153, 204, 204));
    const double mid = c.height() / 2.0 + 1;
    const Argb grey = rgb(128, 128, 136), pink = rgb(236, 170, 180);
    for (int x = 34; x < c.width(); x += 4)
        c.line(x, mid + 1.5 * std::sin(x * 0.05), x + 4, mid + 1.5 * std::sin((x + 4) * 0.05), 1.4, pink);
    c.fillEllipse(24, mid, 12, 6.5, grey);
    c.fillEllipse(11, mid - 1, 6, 4.5, grey);
    c.fillEllipse(14, mid - 6, 3.5, 3.5, grey);
    c.fillEllipse(14, mid - 6, 2, 2, pink);
    c.fillEllipse(9, mid - 2, 1.2, 1.2, rgb(0, 0, 0));
    c.fillEllipse(5, mid, 1.3, 1.3, pink);
}

// A loudspeaker sending out sound waves, on a pale rounded tile.
void paintLoudspeaker(Canvas& c) {
    c.fillEllipse(40, 25, 39, 24, rgb(240, 240, 228));
    const Argb dark = rgb(40, 40, 48);
    c.fillRect(14, 18, 10, 14, dark);
    c.fillPolygon({{22, 18}, {36, 7}, {36, 43}, {22, 32}}, dark);
    for (int wave = 1; wave <= 3; ++wave) {
        const double r = 6.0 * wave;
        for (int step = -5; step < 5; ++step) {
            const double a1 = step * 0.16, a2 = (step + 1) * 0.16;
            c.line(38 + r * std::cos(a1), 25 + r * std::sin(a1) * 1.4, 38 + r * std::cos(a2),
                   25 + r * std::sin(a2) * 1.4, 2.2, dark);
        }
    }
}

void paintHeart(Canvas& c) {
    const Argb red = rgb(214, 20, 36);
    c.fillEllipse(28, 27, 26, 25, red);
    c.fillEllipse(72, 27, 26, 25, red);
    c.fillPolygon({{3, 34}, {97, 34}, {50, 84}}, red);
    c.fillEllipse(24, 20, 8, 6, rgb(246, 140, 150));
}

// A closed blue door with two panels in a stone frame.
void paintDoor(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(150, 146, 138));
    const Argb blue = rgb(40, 80, 170), shade = rgb(24, 52, 120);
    c.fillRect(4, 4, 21, 73, blue);
    c.rectOutline(7, 8, 15, 26, 2, shade);
    c.rectOutline(7, 40, 15, 32, 2, shade);
    c.fillEllipse(21, 38, 1.8, 1.8, rgb(250, 210, 40));
}

// Two blue bowls side by side, joined at the rim, both heaped with food.
void paintBowls(Canvas& c) {
    const Argb blue = rgb(36, 96, 200);
    paintBowl(c, 27, 34, 50, blue);
    paintBowl(c, 73, 34, 50, blue);
    c.fillRect(25, 34, 50, 8, blue);
    c.fillRect(8, 62, 84, 6, rgb(26, 70, 150));
}

}  // namespace

void paintBowl(Canvas& c, double cx, double rimY, double width, Argb colour) {
    const double half = width / 2;
    for (int k = 0; k < 14; ++k)
        c.fillEllipse(cx - half * 0.7 + (k % 7) * half * 0.23, rimY - 3 - (k / 7) * 4 - std::sin(k) * 1.5, 4, 3,
                      k % 3 ? rgb(150, 90, 40) : rgb(110, 60, 25));
    c.fillPolygon({{cx - half, rimY},
                   {cx + half, rimY},
                   {cx + half * 0.7, rimY + width * 0.55},
                   {cx - half * 0.7, rimY + width * 0.55}},
                  colour);
    c.fillRect(static_cast<int>(cx - half), static_cast<int>(rimY), static_cast<int>(width), 4, rgb(120, 170, 240));
}

}  // namespace trevanok

frame::art::Painter trevanokPicture(std::string_view name) {
    using namespace trevanok;
    if (name == "mountains") return paintMountains;
    if (name == "mouse_strip") return paintMouseStrip;
    if (name == "loudspeaker") return paintLoudspeaker;
    if (name == "heart") return paintHeart;
    if (name == "door") return paintDoor;
    if (name == "bowls") return paintBowls;
    if (name == "cat") return paintCat;
    if (name == "kitten_at_bowl") return paintKittenAtBowl;
    if (name == "cat_with_toy") return paintCatWithToy;
    return {};
}

}  // namespace games
