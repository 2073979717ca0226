// Drawing on a grid of the picture's own: the stored pictures stretch to
// their controls, so each is drawn in units that scale to any canvas.
#pragma once

#include <vector>

#include "frame/art/canvas.h"

namespace games::tiruvel {

class Sketch {
public:
    // A grid of `units` × `unitsHigh` over the whole canvas.
    Sketch(frame::art::Canvas& canvas, double units, double unitsHigh)
        : c_(canvas), sx_(canvas.width() / units), sy_(canvas.height() / unitsHigh) {}

    void rect(double x, double y, double w, double h, frame::art::Argb colour) {
        c_.fillPolygon({{x * sx_, y * sy_}, {(x + w) * sx_, y * sy_}, {(x + w) * sx_, (y + h) * sy_}, {x * sx_, (y + h) * sy_}},
                       colour);
    }
    void ellipse(double cx, double cy, double rx, double ry, frame::art::Argb colour) {
        c_.fillEllipse(cx * sx_, cy * sy_, rx * sx_, ry * sy_, colour);
    }
    void circle(double cx, double cy, double r, frame::art::Argb colour) { ellipse(cx, cy, r, r * sx_ / sy_, colour); }
    void polygon(std::vector<frame::art::PointF> points, frame::art::Argb colour) {
        for (auto& p : points) p = {p.x * sx_, p.y * sy_};
        c_.fillPolygon(points, colour);
    }
    void line(double x1, double y1, double x2, double y2, double thickness, frame::art::Argb colour) {
        c_.line(x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_, std::max(1.0, thickness * sx_), colour);
    }
    // A wheel: tyre, rim and hub.
    void wheel(double cx, double cy, double r) {
        circle(cx, cy, r, frame::art::rgb(30, 30, 30));
        circle(cx, cy, r * 0.55, frame::art::rgb(170, 170, 175));
        circle(cx, cy, r * 0.2, frame::art::rgb(60, 60, 60));
    }

private:
    frame::art::Canvas& c_;
    double sx_, sy_;
};

}  // namespace games::tiruvel
