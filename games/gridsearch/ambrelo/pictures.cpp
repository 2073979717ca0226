// The pictures stored with Ambrelo's window: the rabbit, the carrot, the ram
// and the pause screen's picture of another game of the collection; the
// animals are in animal_pictures.cpp. Each is drawn in proportion to the
// size asked for.
#include "games/gridsearch/ambrelo/animal_pictures.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {

using frame::art::Canvas;
using frame::art::rgb;

// A grey-brown rabbit sitting up, long ears raised.
void paintRabbit(Canvas& c) {
    const double w = c.width(), h = c.height();
    const auto fur = rgb(150, 120, 95), light = rgb(230, 215, 200), pink = rgb(240, 160, 170);
    c.fillEllipse(w * 0.38, h * 0.16, w * 0.09, h * 0.16, fur);
    c.fillEllipse(w * 0.60, h * 0.15, w * 0.09, h * 0.15, fur);
    c.fillEllipse(w * 0.38, h * 0.17, w * 0.04, h * 0.12, pink);
    c.fillEllipse(w * 0.60, h * 0.16, w * 0.04, h * 0.11, pink);
    c.fillEllipse(w * 0.50, h * 0.66, w * 0.36, h * 0.30, fur);
    c.fillEllipse(w * 0.50, h * 0.72, w * 0.20, h * 0.20, light);
    c.fillEllipse(w * 0.50, h * 0.38, w * 0.26, h * 0.16, fur);
    c.fillEllipse(w * 0.40, h * 0.36, w * 0.05, h * 0.04, rgb(30, 20, 20));
    c.fillEllipse(w * 0.60, h * 0.36, w * 0.05, h * 0.04, rgb(30, 20, 20));
    c.fillEllipse(w * 0.50, h * 0.44, w * 0.05, h * 0.03, pink);
    c.fillEllipse(w * 0.84, h * 0.84, w * 0.11, h * 0.08, light);
    c.fillEllipse(w * 0.30, h * 0.95, w * 0.16, h * 0.05, fur);
    c.fillEllipse(w * 0.70, h * 0.95, w * 0.16, h * 0.05, fur);
}

// A woolly ram with curled horns, seen from the side, in a meadow that fills
// the whole picture: at the win it is shown over the grid and hides it.
void paintRam(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.verticalGradient(0, 0, c.width(), c.height() * 6 / 10, rgb(170, 215, 245), rgb(225, 240, 250));
    c.fillRect(0, c.height() * 6 / 10, c.width(), c.height() - c.height() * 6 / 10, rgb(150, 200, 110));
    const auto wool = rgb(245, 240, 225), shade = rgb(215, 205, 185), dark = rgb(70, 55, 45), horn = rgb(190, 150, 90);
    for (const double x : {0.30, 0.58}) {
        c.fillRect(static_cast<int>(w * x), static_cast<int>(h * 0.70), static_cast<int>(w * 0.05), static_cast<int>(h * 0.27), dark);
        c.fillRect(static_cast<int>(w * (x + 0.10)), static_cast<int>(h * 0.70), static_cast<int>(w * 0.05), static_cast<int>(h * 0.27), dark);
    }
    c.fillEllipse(w * 0.45, h * 0.52, w * 0.33, h * 0.26, shade);
    for (int i = 0; i < 7; ++i) {
        const double x = 0.18 + i * 0.09;
        c.fillEllipse(w * x, h * 0.34, w * 0.08, h * 0.11, wool);
        c.fillEllipse(w * x, h * 0.64, w * 0.08, h * 0.11, wool);
    }
    c.fillEllipse(w * 0.45, h * 0.50, w * 0.30, h * 0.20, wool);
    c.fillEllipse(w * 0.82, h * 0.38, w * 0.10, h * 0.15, dark);
    c.fillEllipse(w * 0.87, h * 0.42, w * 0.02, h * 0.03, rgb(255, 255, 255));
    c.ellipseOutline(w * 0.76, h * 0.32, w * 0.08, h * 0.11, h * 0.05, horn);
    c.ellipseOutline(w * 0.76, h * 0.32, w * 0.03, h * 0.04, h * 0.03, horn);
}

// The first screen of another game of the collection: a night sky with a
// rocket, planets and stars above a row of coloured number blocks.
void paintAdvert(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(10, 20, 70), rgb(60, 40, 130));
    unsigned scatter = 12345;  // a fixed sprinkle of stars
    for (int i = 0; i < 60; ++i) {
        scatter = scatter * 1103515245u + 12345u;
        const double x = (scatter >> 8) % 1000 / 1000.0 * w;
        scatter = scatter * 1103515245u + 12345u;
        const double y = (scatter >> 8) % 1000 / 1000.0 * h * 0.65;
        c.fillEllipse(x, y, 1.5, 1.5, rgb(255, 255, 220));
    }
    c.fillEllipse(w * 0.80, h * 0.20, w * 0.09, w * 0.09, rgb(240, 150, 60));
    c.ellipseOutline(w * 0.80, h * 0.20, w * 0.15, w * 0.035, 3, rgb(250, 220, 150));
    c.fillEllipse(w * 0.15, h * 0.30, w * 0.05, w * 0.05, rgb(90, 200, 240));
    c.fillPolygon({{w * 0.47, h * 0.12}, {w * 0.53, h * 0.12}, {w * 0.53, h * 0.45}, {w * 0.47, h * 0.45}}, rgb(230, 230, 240));
    c.fillPolygon({{w * 0.47, h * 0.12}, {w * 0.50, h * 0.04}, {w * 0.53, h * 0.12}}, rgb(220, 40, 40));
    c.fillPolygon({{w * 0.47, h * 0.36}, {w * 0.43, h * 0.47}, {w * 0.47, h * 0.45}}, rgb(220, 40, 40));
    c.fillPolygon({{w * 0.53, h * 0.36}, {w * 0.57, h * 0.47}, {w * 0.53, h * 0.45}}, rgb(220, 40, 40));
    c.fillEllipse(w * 0.50, h * 0.22, w * 0.018, w * 0.018, rgb(90, 200, 240));
    c.fillPolygon({{w * 0.48, h * 0.45}, {w * 0.50, h * 0.56}, {w * 0.52, h * 0.45}}, rgb(255, 200, 0));
    const frame::art::Argb blocks[] = {rgb(230, 50, 50), rgb(250, 160, 0), rgb(250, 230, 0), rgb(60, 190, 70), rgb(40, 140, 240)};
    for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(w * (0.08 + i * 0.175)), y = static_cast<int>(h * 0.72);
        c.fillRect(x, y, static_cast<int>(w * 0.14), static_cast<int>(h * 0.18), blocks[i]);
        c.rectOutline(x, y, static_cast<int>(w * 0.14), static_cast<int>(h * 0.18), 3, rgb(255, 255, 255));
        for (int dot = 0; dot <= i; ++dot)
            c.fillEllipse(x + w * 0.025 + dot * w * 0.022, y + h * 0.09, w * 0.009, w * 0.009, rgb(255, 255, 255));
    }
}

}  // namespace

frame::art::Painter ambreloPicture(std::string_view name) {
    if (name == "rabbit") return paintRabbit;
    if (name == "carrot") return gridsearch::paintCarrot;
    if (name == "ram") return paintRam;
    if (name == "advert") return paintAdvert;
    return ambrelo::animalPicture(name);
}

}  // namespace games
