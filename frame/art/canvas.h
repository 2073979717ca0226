// A plain ARGB pixel buffer with the few drawing primitives the pictures
// stored with window designs are painted from. No display needed, so the
// pictures can be checked headlessly and drawn by any back end.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace frame::art {

// 0xAARRGGBB; alpha 0 is transparent.
using Argb = std::uint32_t;

constexpr Argb rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Argb>(r & 255) << 16) | (static_cast<Argb>(g & 255) << 8) | static_cast<Argb>(b & 255);
}
// From a design colour written &HBBGGRR.
constexpr Argb fromBgr(std::uint32_t bgr) { return rgb(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); }
constexpr Argb kTransparent = 0;

struct PointF {
    double x = 0;
    double y = 0;
};

class Canvas {
public:
    Canvas(int width, int height, Argb background = kTransparent);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Argb>& pixels() const { return pixels_; }
    Argb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    void set(int x, int y, Argb colour);  // clipped; blends by alpha
    void fillRect(int x, int y, int w, int h, Argb colour);
    void verticalGradient(int x, int y, int w, int h, Argb top, Argb bottom);
    void fillEllipse(double cx, double cy, double rx, double ry, Argb colour);
    void ellipseOutline(double cx, double cy, double rx, double ry, double thickness, Argb colour);
    void fillPolygon(const std::vector<PointF>& points, Argb colour);
    void line(double x1, double y1, double x2, double y2, double thickness, Argb colour);
    void rectOutline(int x, int y, int w, int h, int thickness, Argb colour);

private:
    int width_;
    int height_;
    std::vector<Argb> pixels_;
};

using Painter = std::function<void(Canvas&)>;

// The pictures every program may use: "arrows" (the red arrows beside the
// quit label, 29 × 77). Empty when the name is not one of them.
Painter sharedPainter(std::string_view name);

}  // namespace frame::art
