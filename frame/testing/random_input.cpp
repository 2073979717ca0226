/*
 * Builds user input out of one random stream: randomEvent draws a kind of event, then what it
 * needs, and sends it to the form at once. Since each draw moves the stream on, adding, dropping
 * or reordering one changes what follows for the same seed. randomInput repeats this over as many
 * runs of the program as the count takes.
 */
#include "frame/testing/random_input.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/form.h"
#include "frame/testing/fake_platform.h"
#include "frame/menu_state.h"

namespace frame::testing {

namespace {

// From 0 to n - 1; n must be at least 1, so callers rule out empty lists first.
int pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// Aim mostly at controls, so that games get past their first screen.
std::pair<int, int> target(Form& form, std::mt19937& rng, const Avoided& avoided) {
    std::vector<Control*> shown;
    for (auto& c : form.controls())
        if (c.takesMouse() && form.shown(c) && !(avoided && avoided(c))) shown.push_back(&c);
    // One time in five, or with no control to aim at, any point of the design's size; this may
    // also hit an avoided control.
    if (shown.empty() || pick(rng, 5) == 0) return {pick(rng, form.window().width), pick(rng, form.window().height)};
    const Rect r = form.absoluteRect(*shown[pick(rng, static_cast<int>(shown.size()))]);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// Any menu entry, reached through the menu bar as a user would: hidden or
// disabled ones are tried too and do nothing.
void chooseMenu(Form& form, std::mt19937& rng) {
    std::vector<Control*> entries;
    for (auto& c : form.controls())
        if (c.kind() == Kind::Menu) entries.push_back(&c);
    if (entries.empty()) return;
    MenuState(form).walkTo(*entries[pick(rng, static_cast<int>(entries.size()))]);
}

}  // namespace

void randomEvent(Form& form, std::mt19937& rng, const Avoided& avoided) {
    const auto aim = [&] { return target(form, rng, avoided); };
    switch (pick(rng, 8)) {
        case 0: case 1: {
            auto [x, y] = aim();
            form.mouseMove(x, y);
            form.mouseDown(x, y);
            form.mouseUp(x, y);
            break;
        }
        case 2: {
            auto [x, y] = aim();
            form.mouseMove(x, y);
            break;
        }
        case 3: {
            auto [x, y] = aim();
            form.mouseDown(x, y);
            // One to four moves between press and release, as k starts at 0 to 3.
            for (int k = pick(rng, 4); k >= 0; --k) {
                auto [mx, my] = aim();
                form.mouseMove(mx, my);
            }
            auto [ux, uy] = aim();
            form.mouseUp(ux, uy);
            break;
        }
        case 4:
            // A third are Backspace, one in twelve Enter (2/3 x 1/8), the rest the printable codes
            // 32 to 126.
            form.keyPress(pick(rng, 3) == 0 ? 8 : pick(rng, 8) == 0 ? 13 : 32 + pick(rng, 95));
            break;
        case 5:
            chooseMenu(form, rng);
            break;
        case 6: {
            const int n = 1 + pick(rng, 12);
            form.shortcut("F" + std::to_string(n));
            form.keyUp(111 + n);
            break;
        }
        default:
            form.advanceTo(form.now() + pick(rng, 3000));
            break;
    }
}

std::mt19937 randomStream(std::string_view name, unsigned seed) {
    std::vector<unsigned> words{seed};
    // Through unsigned char, so that a letter beyond ASCII gives the same word whether char is
    // signed or not.
    for (const char c : name) words.push_back(static_cast<unsigned char>(c));
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937(sequence);
}

RandomRun randomInput(const ProgramFactory& make, std::mt19937 rng, long events) {
    RandomRun run;
    while (run.events < events) {
        FakePlatform platform;
        const auto program = make(platform);
        Form& form = program->form();
        form.load();
        ++run.starts;
        // Without this a program that ends in its Load would be started forever, as no event would
        // be counted.
        if (form.ended()) break;
        while (run.events < events && !form.ended()) {
            randomEvent(form, rng);
            ++run.events;
        }
    }
    return run;
}

}  // namespace frame::testing
