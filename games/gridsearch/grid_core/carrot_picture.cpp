// A carrot lying across its box: an orange tapering root with a few furrows
// and a tuft of leaves at the thick end. Drawn in proportion to any size.
#include "games/gridsearch/grid_core/grid_core.h"

namespace games::gridsearch {

void paintCarrot(frame::art::Canvas& c) {
    using frame::art::rgb;
    const double w = c.width(), h = c.height();
    const auto leaf = rgb(40, 150, 40);
    for (const auto& [dx, dy] : {std::pair{-0.02, -0.30}, {0.08, -0.34}, {0.16, -0.26}})
        c.line(w * 0.22, h * 0.42, w * (0.22 + dx), h * (0.42 + dy) + h * 0.1, h * 0.09, leaf);
    c.fillEllipse(w * 0.17, h * 0.26, w * 0.08, h * 0.16, rgb(60, 170, 50));
    c.fillEllipse(w * 0.30, h * 0.22, w * 0.07, h * 0.17, rgb(60, 170, 50));
    const auto orange = rgb(245, 130, 20);
    c.fillPolygon({{w * 0.20, h * 0.40}, {w * 0.30, h * 0.28}, {w * 0.96, h * 0.90}, {w * 0.92, h * 0.94}}, orange);
    c.fillEllipse(w * 0.25, h * 0.36, w * 0.07, h * 0.11, orange);
    const auto furrow = rgb(190, 90, 10);
    for (double t : {0.35, 0.5, 0.65, 0.8}) {
        const double x = w * (0.22 + 0.72 * t), y = h * (0.36 + 0.56 * t);
        c.line(x - w * 0.03 * (1 - t), y + h * 0.05 * (1 - t), x + w * 0.02, y - h * 0.02, 1.2, furrow);
    }
}

}  // namespace games::gridsearch
