#include "frame/testing/random_input.h"

#include <vector>

#include "frame/form.h"
#include "frame/testing/fake_platform.h"

namespace frame::testing {

void randomEvent(Form& form, std::mt19937& rng) {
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

RandomRun randomInput(const ProgramFactory& make, unsigned seed, long events) {
    std::mt19937 rng(seed);
    RandomRun run;
    while (run.events < events) {
        FakePlatform platform;
        const auto program = make(platform);
        Form& form = program->form();
        form.load();
        ++run.starts;
        if (form.ended()) break;
        while (run.events < events && !form.ended()) {
            randomEvent(form, rng);
            ++run.events;
        }
    }
    return run;
}

}  // namespace frame::testing
