// The CD starter's picture: a child's raised hand beside a computer screen
// showing a sunny landscape, on a light wall above a desk.
#include "launcher/peskadil/peskadil.h"

namespace launcher {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

namespace {

void capsule(Canvas& c, double x1, double y1, double x2, double y2, double width, Argb colour) {
    c.line(x1, y1, x2, y2, width, colour);
    c.fillEllipse(x1, y1, width / 2, width / 2, colour);
    c.fillEllipse(x2, y2, width / 2, width / 2, colour);
}

void screen(Canvas& c) {
    const Argb outline = rgb(90, 90, 95);
    // Stand and foot.
    c.fillRect(272, 196, 26, 42, rgb(170, 170, 172));
    c.fillEllipse(285, 242, 58, 11, outline);
    c.fillEllipse(285, 241, 56, 9, rgb(196, 196, 198));
    // Casing and glass.
    c.fillRect(196, 44, 178, 158, outline);
    c.fillRect(198, 46, 174, 154, rgb(222, 222, 216));
    c.fillRect(212, 60, 146, 118, rgb(60, 60, 70));
    // The landscape on the screen, painted on its own glass so it stays inside.
    Canvas glass(142, 114);
    glass.verticalGradient(0, 0, 142, 114, rgb(70, 140, 225), rgb(170, 215, 250));
    glass.fillEllipse(112, 26, 14, 14, rgb(255, 220, 60));
    glass.fillEllipse(36, 128, 70, 38, rgb(70, 160, 70));
    glass.fillEllipse(116, 134, 60, 36, rgb(50, 135, 60));
    glass.fillRect(42, 66, 30, 24, rgb(245, 240, 225));
    glass.fillPolygon({{38, 67}, {76, 67}, {57, 48}}, rgb(200, 50, 40));
    glass.fillRect(52, 76, 10, 14, rgb(150, 90, 40));
    for (int y = 0; y < glass.height(); ++y)
        for (int x = 0; x < glass.width(); ++x) c.set(214 + x, 62 + y, glass.at(x, y));
    // Power light.
    c.fillEllipse(360, 190, 3, 3, rgb(80, 200, 90));
    // Keyboard on the desk.
    c.fillPolygon({{214, 270}, {360, 270}, {372, 290}, {202, 290}}, outline);
    c.fillPolygon({{216, 272}, {358, 272}, {368, 288}, {206, 288}}, rgb(235, 235, 230));
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 12; ++key)
            c.fillRect(220 + key * 12 + row * 3, 275 + row * 6, 9, 4, rgb(190, 190, 185));
}

void hand(Canvas& c) {
    const Argb skin = rgb(248, 204, 164), edge = rgb(196, 130, 95), nail = rgb(255, 232, 220);
    // Sleeve.
    c.fillRect(66, 246, 82, 66, rgb(150, 25, 30));
    c.fillRect(68, 248, 78, 64, rgb(205, 45, 45));
    c.fillRect(68, 248, 78, 10, rgb(235, 235, 235));
    // Fingers and thumb: outline first, then the skin over it.
    struct Finger {
        double x, top;
    };
    const Finger fingers[] = {{80, 92}, {101, 74}, {122, 78}, {141, 96}};
    for (int pass = 0; pass < 2; ++pass) {
        const Argb colour = pass == 0 ? edge : skin;
        const double grow = pass == 0 ? 3 : 0;
        for (const Finger& f : fingers) capsule(c, f.x, f.top, f.x + 2, 170, 19 + grow, colour);
        capsule(c, 72, 206, 42, 160, 21 + grow, colour);
        c.fillEllipse(110, 190, 44 + grow / 2, 52 + grow / 2, colour);
        c.fillRect(82 - static_cast<int>(grow / 2), 200, 56 + static_cast<int>(grow), 50, colour);
    }
    for (const Finger& f : fingers) c.fillEllipse(f.x, f.top + 2, 6, 7, nail);
    c.fillEllipse(43, 161, 6, 7, nail);
    // Creases of the palm and between the fingers.
    c.line(90, 150, 92, 168, 1.5, edge);
    c.line(111, 150, 112, 168, 1.5, edge);
    c.line(132, 152, 132, 168, 1.5, edge);
    c.line(88, 205, 126, 190, 1.5, edge);
    // The hand is waving: little marks beside the fingers.
    const Argb marks = rgb(90, 110, 160);
    c.line(52, 96, 64, 110, 3, marks);
    c.line(42, 118, 58, 126, 3, marks);
    c.line(160, 66, 152, 82, 3, marks);
    c.line(176, 84, 162, 96, 3, marks);
}

void paintHandBesideScreen(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), 258, rgb(214, 232, 250), rgb(244, 248, 255));
    c.verticalGradient(0, 258, c.width(), c.height() - 258, rgb(186, 132, 80), rgb(150, 100, 58));
    c.fillRect(0, 258, c.width(), 3, rgb(120, 80, 45));
    screen(c);
    hand(c);
}

}  // namespace

frame::art::Painter peskadilPicture(std::string_view name) {
    if (name == "hand") return paintHandBesideScreen;
    return {};
}

}  // namespace launcher
