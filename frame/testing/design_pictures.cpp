/*
 * Runs the painter of each picture that comes from the design, first the window's and then the
 * controls', on a canvas of the picture's own size, and lists the owners whose result is missing
 * or too empty.
 */
#include "frame/testing/design_pictures.h"

#include <algorithm>

#include "frame/program.h"

namespace frame::testing {

namespace {

bool paints(const Program& program, const Picture& picture) {
    const auto paint = program.painter(picture.source);
    if (!paint) return false;
    art::Canvas canvas(picture.widthPx, picture.heightPx);
    paint(canvas);
    const auto drawn = std::count_if(canvas.pixels().begin(), canvas.pixels().end(), [](art::Argb px) { return (px >> 24) != 0; });
    // Ten times the drawn count avoids fractions: of 200 pixels, 20 pass and 19 don't. An empty
    // canvas would pass as 0 >= 0, hence the second test.
    return static_cast<std::size_t>(drawn) * 10 >= canvas.pixels().size() && !canvas.pixels().empty();
}

}  // namespace

std::vector<std::string> unpaintedDesignPictures(Program& program) {
    std::vector<std::string> unpainted;
    const auto& window = program.form().window();
    if (window.picture.from == Picture::From::Design && !paints(program, window.picture)) unpainted.push_back(window.name);
    for (const auto& control : program.form().controls())
        if (control.picture.from == Picture::From::Design && !paints(program, control.picture))
            unpainted.push_back(control.name());
    return unpainted;
}

}  // namespace frame::testing
