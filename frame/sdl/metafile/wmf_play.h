// Draws a metafile: its records played onto a canvas of any size, the
// picture's frame stretched over the whole canvas. The records drawings use
// are played (window origin and extent, mapping mode, pens, brushes, object
// table, lines, polygons, rectangles, ellipses, arcs, pies, chords, fill and
// background modes, clip rectangles, device-independent bitmaps); text and
// every other record is passed over. The work is bounded by the canvas's
// size and the caps on a file's bytes and records, whatever the file holds.
#pragma once

#include "frame/art/canvas.h"
#include "frame/sdl/metafile/wmf_file.h"
#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl::wmf {

// Pixels drawn where the picture is, transparent elsewhere; `drawnWhole`,
// when given, says false where a work budget stopped the drawing early.
art::Canvas drawMetafile(const Metafile& file, int width, int height, bool* drawnWhole = nullptr);
// The part of the picture the fit keeps, drawn at the fit's size.
art::Canvas drawMetafile(const Metafile& file, const Fit& fit, bool* drawnWhole = nullptr);

}  // namespace frame::sdl::wmf
