// The curved shapes of metafile records as polygons in device pixels, with
// as many corners as their size needs, and never more than a few hundred.
#pragma once

#include "frame/sdl/metafile/wmf_raster.h"

namespace frame::sdl::wmf {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    Box inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
    Path corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
};

// Left to right and top to bottom whichever way the corners were given.
Box ordered(PointF a, PointF b);

// The ellipse inside the box.
Path ellipse(const Box& box);

// Part of the ellipse inside the box, counter-clockwise on screen from the
// ray through `start` to the ray through `end` (the whole ellipse when both
// rays are one). A pie adds the centre; a chord is closed by its path.
enum class ArcKind { Arc, Chord, Pie };
Path arc(const Box& box, PointF start, PointF end, ArcKind kind);

// A rectangle whose corners are quarters of an ellipse of the given size.
Path roundRect(const Box& box, double cornerWidth, double cornerHeight);

}  // namespace frame::sdl::wmf
