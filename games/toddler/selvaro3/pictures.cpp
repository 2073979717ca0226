// The caterpillar frames stored with the window: a lime-green caterpillar with
// yellow spots and a red smiling head, on the window's plain green.
#include <cmath>
#include <string>

#include "games/toddler/selvaro3/selvaro3.h"

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

constexpr int kLength = 114, kThickness = 38;

// Drawn heading right; `arch` lifts the middle of the body (0 stretched) and
// draws the segments closer together.
Canvas caterpillarHeadingRight(double arch) {
    Canvas c(kLength, kThickness, rgb(0, 127, 0));
    const int segments = 6;
    const double spacing = 13 - arch * 0.25, headX = 98, baseline = 27;
    const double tailX = headX - 14 - spacing * (segments - 1);
    for (int i = 0; i < segments; ++i) {
        const double t = static_cast<double>(i) / (segments - 1);
        const double x = tailX + spacing * i;
        const double y = baseline - arch * std::sin(3.14159265 * t);
        c.fillEllipse(x, y, 9, 9, rgb(150, 230, 50));
        c.fillEllipse(x - 2, y - 3, 3, 3, rgb(255, 235, 60));
        c.line(x, y + 7, x, std::min(36.0, baseline + 9), 2, rgb(30, 80, 20));  // little legs
    }
    c.line(headX - 2, 12, headX - 6, 2, 2, rgb(60, 30, 10));
    c.line(headX + 4, 12, headX + 8, 2, 2, rgb(60, 30, 10));
    c.fillEllipse(headX, 22, 13, 13, rgb(235, 40, 40));
    c.fillEllipse(headX + 5, 18, 4, 4, rgb(255, 255, 255));
    c.fillEllipse(headX + 6, 18, 2, 2, rgb(0, 0, 0));
    c.line(headX + 2, 28, headX + 8, 27, 2, rgb(120, 0, 0));
    return c;
}

// The same caterpillar turned to head left, up or down.
void paintTurned(Canvas& target, const Canvas& right, const std::string& heading) {
    for (int y = 0; y < kThickness; ++y)
        for (int x = 0; x < kLength; ++x) {
            const auto colour = right.at(x, y);
            if (heading == "right") target.set(x, y, colour);
            if (heading == "left") target.set(kLength - 1 - x, y, colour);
            if (heading == "up") target.set(y, kLength - 1 - x, colour);
            if (heading == "down") target.set(kThickness - 1 - y, x, colour);
        }
}
}  // namespace

frame::art::Painter selvaro3Picture(std::string_view name) {
    const std::string text(name);
    const std::string prefix = "caterpillar-";
    if (text.rfind(prefix, 0) != 0) return {};
    const auto dash = text.find('-', prefix.size());
    if (dash == std::string::npos) return {};
    const std::string heading = text.substr(prefix.size(), dash - prefix.size());
    const std::string pose = text.substr(dash + 1);
    const double arch = pose == "stretched" ? 0 : pose == "half" ? 7 : pose == "arched" ? 14 : -1;
    if (arch < 0 || (heading != "right" && heading != "left" && heading != "up" && heading != "down")) return {};
    return [heading, arch](Canvas& c) { paintTurned(c, caterpillarHeadingRight(arch), heading); };
}

}  // namespace games
