#include "frame/testing/random_input.h"

#include <random>
#include <vector>

#include "frame/form.h"

namespace frame::testing {

void randomInput(Form& form, unsigned seed, int steps) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Aim mostly at controls, so that games get past their first screen.
    auto target = [&]() -> std::pair<int, int> {
        std::vector<Control*> shown;
        for (auto& c : form.controls())
            if (c.takesMouse() && form.shown(c)) shown.push_back(&c);
        if (shown.empty() || pick(5) == 0) return {pick(form.window().width), pick(form.window().height)};
        const Rect r = form.absoluteRect(*shown[pick(static_cast<int>(shown.size()))]);
        return {r.left + r.width / 2, r.top + r.height / 2};
    };
    for (int i = 0; i < steps && !form.ended(); ++i) {
        switch (pick(6)) {
            case 0: case 1: {
                auto [x, y] = target();
                form.mouseMove(x, y);
                form.mouseDown(x, y);
                form.mouseUp(x, y);
                break;
            }
            case 2: {
                auto [x, y] = target();
                form.mouseMove(x, y);
                break;
            }
            case 3: {
                auto [x, y] = target();
                form.mouseDown(x, y);
                for (int k = pick(4); k >= 0; --k) {
                    auto [mx, my] = target();
                    form.mouseMove(mx, my);
                }
                auto [ux, uy] = target();
                form.mouseUp(ux, uy);
                break;
            }
            case 4:
                form.keyPress(pick(3) == 0 ? 8 : 32 + pick(95));
                break;
            default:
                form.advanceTo(form.now() + pick(3000));
                break;
        }
    }
}

}  // namespace frame::testing
