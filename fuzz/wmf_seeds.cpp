// Writes the metafile seeds of the picture fuzzer into the folder given:
// small drawings that reach every record the player knows, so that the
// fuzzer starts from files that get past the header.
#include <fstream>
#include <iostream>
#include <string>

#include "frame/sdl/tests/wmf_builder.h"

namespace {

using namespace frame::sdl::wmf;
using testing::Builder;
using testing::colourRef;

// All drawing here lies within x 0 to 200 and y 0 to 100, the same bounds that the placeable
// header and the window records give.
Builder shapes() {
    Builder b;
    b.placeable(0, 0, 200, 100, 96).mapMode(8).windowOrg(0, 0).windowExt(200, 100);
    // A new object takes the lowest free slot of the metafile's table, so the pen is 0 and the
    // brush 1, and the two selects depend on that order of creation.
    b.pen(0, 3, colourRef(0, 0, 128)).brush(0, colourRef(255, 160, 0)).select(0).select(1);
    b.polygon({{10, 10}, {60, 10}, {35, 50}}).polyline({{70, 10}, {90, 30}, {110, 10}});
    // The second triangle lies inside the first and turns the same way, so an alternate fill
    // leaves a hole there while a winding fill paints it over.
    b.polyPolygon({{{120, 10}, {190, 10}, {190, 60}}, {{130, 15}, {180, 15}, {180, 50}}});
    b.moveTo(0, 95).lineTo(200, 95).rectangle(10, 60, 40, 90).roundRect(50, 60, 90, 90, 10, 10).ellipse(100, 60, 130, 90);
    b.arcLike(kArc, 140, 60, 170, 90, {170, 75}, {155, 60}).arcLike(kPie, 170, 60, 200, 90, {200, 75}, {185, 60});
    b.arcLike(kChord, 0, 0, 30, 30, {30, 15}, {0, 15});
    return b;
}

Builder objectsAndStates() {
    Builder b;
    b.placeable(0, 0, 100, 100, 96).objects(4);
    b.pen(1, 0, colourRef(0, 128, 0)).brush(2, colourRef(200, 0, 0), 5).select(0).select(1).backgroundMode(false);
    // The save is taken with slots 0 and 1 selected. The next brush gets slot 2, removing slot 1
    // frees it for the brush after that, and restore(-1) then goes back to the latest save.
    b.save().fillMode(true).brush(0, 0).select(2).remove(1).brush(1, 0).select(1).restore(-1);
    b.intersectClip(10, 10, 90, 90).backgroundColour(colourRef(255, 255, 0)).backgroundMode(true);
    b.rectangle(0, 0, 100, 100).record(kSetPixel, {0xFF, 0, 5, 5}).record(kScaleWindowExt, {1, 2, 1, 2});
    b.record(kOffsetWindowOrg, {3, 4}).ellipse(20, 20, 80, 80);
    return b;
}

Builder bitmaps() {
    // In 24-bit DIB data a row of three pixels is 9 bytes, padded to 12, so this width brings row
    // padding into play.
    const auto dib = testing::dib24({{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFF00, 0xFF00FF, 0x00FFFF}});
    Builder b;
    b.placeable(0, 0, 100, 100, 96).pen(5, 0, 0).patternBrush(dib).select(0).select(1).rectangle(0, 0, 50, 50);
    // The negative width mirrors the second copy: from x 100 it runs back to 50.
    b.stretchDib(dib, 50, 50, 50, 50, 3, 2).stretchDib(dib, 100, 0, -50, 50, 3, 1);
    return b;
}

// No placeable header: the window gives the size.
Builder unplaced() {
    Builder b;
    b.mapMode(7).windowOrg(-50, -50).windowExt(100, 100).ellipse(-40, -40, 40, 40);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wmf_seeds <folder>\n";
        return 2;
    }
    const std::pair<const char*, Builder> seeds[] = {
        {"shapes.wmf", shapes()}, {"objects.wmf", objectsAndStates()}, {"bitmaps.wmf", bitmaps()}, {"unplaced.wmf", unplaced()}};
    for (const auto& [name, builder] : seeds) {
        const auto bytes = builder.bytes();
        // The temporary stream closes at the end of the statement, and binary mode keeps newline
        // bytes from being translated on Windows.
        std::ofstream(std::string(argv[1]) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
