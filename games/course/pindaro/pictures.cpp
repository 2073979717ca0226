// The names of the pictures stored with the window, and their painters.
#include <string_view>
#include <utility>

#include "games/course/pindaro/painters.h"
#include "games/course/pindaro/pindaro.h"

namespace games {

frame::art::Painter pindaroPicture(std::string_view name) {
    using namespace pindaro;
    // The names must match the picture names in the design letter for letter, case included. A new
    // picture needs a line here as well as its declaration in painters.h.
    static constexpr std::pair<std::string_view, void (*)(frame::art::Canvas&)> kPainters[] = {
        {"course", paintCourseBackground}, {"car", paintCar},           {"die", paintDie},
        {"button-frame", paintButtonFrame}, {"replay", paintReplay},     {"new-game", paintNewGame},
        {"bar", paintBar},                  {"finish", paintFinishFlag}, {"strip", paintStrip},
        {"tyre", paintTyre},                {"spark-plug", paintSparkPlug}, {"battery", paintBattery},
        {"tow-truck", paintTowTruck},       {"desert", paintDesert},     {"dromedary", paintDromedary},
        {"garland", paintGarland},
    };
    for (const auto& [painterName, paint] : kPainters)
        if (painterName == name) return paint;
    // An empty painter means the name is not one of Pindaro's; painter() tests for this.
    return {};
}

frame::art::Painter Pindaro::painter(std::string_view name) const {
    // Pindaro's own pictures are looked up first, so they win over a picture of the same name in
    // Program.
    if (auto own = pindaroPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
