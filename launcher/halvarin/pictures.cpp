// The pictures stored with the menu's window: the ringed background, the
// photograph of pupils at a computer and the bonus page's carrot.
#include <cmath>

#include "launcher/halvarin/halvarin.h"

namespace launcher {

using frame::art::Canvas;
using frame::art::rgb;

namespace {

// Rings scattered on a deep red-brown ground, darker still than the ground,
// so that the menu's yellow, white, green and red texts and the purple of a
// pointed game read on both, around a pale board for the thanks.
void paintRings(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(64, 18, 6));
    const double unit = c.width() / 640.0;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            const double cx = (col * 84 + (row % 2) * 42 + 30) * unit;
            const double cy = (row * 86 + 38) * unit;
            const double r = (18 + (row * 7 + col * 5) % 17) * unit;
            c.ellipseOutline(cx, cy, r, r, 6 * unit, rgb(36, 10, 3));
            c.ellipseOutline(cx, cy, r * 0.45, r * 0.45, 3 * unit, rgb(44, 14, 4));
        }
    // A pale board where the thanks are written in blue, right of the game
    // names; the pictures of the pages cover its middle. The thanks are
    // centred in a box wider than the board's body: the board reaches as
    // near the names as the older editions' long ones let it, and its top
    // steps out further, above the first of those names' rows that it would
    // meet.
    struct Part {
        int x, y, w, h;
    };
    const Part board[] = {{156, 110, 402, 188}, {137, 110, 40, 32}};
    const int frame = 4;
    for (const Part& p : board)
        c.fillRect(static_cast<int>((p.x - frame) * unit), static_cast<int>((p.y - frame) * unit),
                   static_cast<int>((p.w + 2 * frame) * unit), static_cast<int>((p.h + 2 * frame) * unit), rgb(150, 90, 40));
    for (const Part& p : board)
        c.fillRect(static_cast<int>(p.x * unit), static_cast<int>(p.y * unit), static_cast<int>(p.w * unit),
                   static_cast<int>(p.h * unit), rgb(250, 240, 220));
}

// A pupil seen from behind, seated: shoulders, head and hair.
void pupil(Canvas& c, double x, double y, double scale, frame::art::Argb jumper, frame::art::Argb hair) {
    c.fillEllipse(x, y + 48 * scale, 30 * scale, 40 * scale, jumper);
    c.fillEllipse(x, y + 6 * scale, 17 * scale, 20 * scale, rgb(236, 190, 160));
    c.fillEllipse(x, y, 18 * scale, 18 * scale, hair);
}

// Pupils at a classroom computer, with a soft photographic grain.
void paintPupils(Canvas& c) {
    const int w = c.width(), h = c.height();
    const double s = w / 319.0;
    c.verticalGradient(0, 0, w, h * 2 / 3, rgb(214, 206, 180), rgb(190, 176, 150));
    c.verticalGradient(0, h * 2 / 3, w, h - h * 2 / 3, rgb(150, 104, 64), rgb(110, 74, 44));
    c.fillRect(static_cast<int>(12 * s), static_cast<int>(20 * s), static_cast<int>(70 * s), static_cast<int>(50 * s),
               rgb(70, 110, 70));  // a board on the wall
    // The computer on the table.
    c.fillRect(static_cast<int>(120 * s), static_cast<int>(60 * s), static_cast<int>(96 * s), static_cast<int>(76 * s),
               rgb(222, 216, 200));
    c.verticalGradient(static_cast<int>(128 * s), static_cast<int>(67 * s), static_cast<int>(80 * s),
                       static_cast<int>(60 * s), rgb(90, 150, 230), rgb(40, 90, 170));
    c.fillRect(static_cast<int>(155 * s), static_cast<int>(136 * s), static_cast<int>(26 * s), static_cast<int>(10 * s),
               rgb(200, 194, 178));
    c.fillRect(static_cast<int>(130 * s), static_cast<int>(150 * s), static_cast<int>(80 * s), static_cast<int>(10 * s),
               rgb(230, 226, 214));  // keyboard
    pupil(c, 110 * s, 150 * s, s, rgb(200, 40, 40), rgb(90, 60, 30));
    pupil(c, 200 * s, 146 * s, s * 1.05, rgb(40, 90, 180), rgb(40, 30, 20));
    pupil(c, 260 * s, 160 * s, s * 0.95, rgb(60, 150, 70), rgb(170, 120, 50));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int grain = static_cast<int>((x * 7919u + y * 104729u) % 23u) - 11;
            c.set(x, y, (static_cast<frame::art::Argb>(std::abs(grain)) << 24) | (grain > 0 ? 0xFFFFFFu : 0));
        }
}

// A cartoon carrot with its green tuft and a smile, on white.
void paintCarrot(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 255, 255));
    const frame::art::Argb leaf = rgb(40, 160, 50);
    c.fillEllipse(w * 0.42, h * 0.14, w * 0.07, h * 0.13, leaf);
    c.fillEllipse(w * 0.52, h * 0.10, w * 0.06, h * 0.12, leaf);
    c.fillEllipse(w * 0.62, h * 0.15, w * 0.07, h * 0.12, leaf);
    c.fillPolygon({{w * 0.28, h * 0.26}, {w * 0.76, h * 0.26}, {w * 0.54, h * 0.96}}, rgb(245, 130, 20));
    c.fillEllipse(w * 0.52, h * 0.27, w * 0.24, h * 0.06, rgb(245, 130, 20));
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.40 + i * 0.1);
        c.line(w * (0.36 + i * 0.035), y, w * (0.44 + i * 0.025), y + h * 0.01, 3, rgb(200, 90, 10));
    }
    c.fillEllipse(w * 0.45, h * 0.36, w * 0.035, h * 0.035, rgb(255, 255, 255));
    c.fillEllipse(w * 0.59, h * 0.36, w * 0.035, h * 0.035, rgb(255, 255, 255));
    c.fillEllipse(w * 0.455, h * 0.365, w * 0.016, h * 0.016, rgb(0, 0, 0));
    c.fillEllipse(w * 0.585, h * 0.365, w * 0.016, h * 0.016, rgb(0, 0, 0));
    c.line(w * 0.46, h * 0.45, w * 0.52, h * 0.48, 4, rgb(120, 40, 10));
    c.line(w * 0.52, h * 0.48, w * 0.58, h * 0.45, 4, rgb(120, 40, 10));
}

}  // namespace

frame::art::Painter halvarinPicture(std::string_view name) {
    if (name == "rings") return paintRings;
    if (name == "pupils") return paintPupils;
    if (name == "carrot") return paintCarrot;
    return {};
}

}  // namespace launcher
