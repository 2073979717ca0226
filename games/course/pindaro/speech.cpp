// Spoken labels: a click speaks every time, the mouse passing over speaks
// once per arming of the hover latch `Label45`, which the course background
// re-arms (and, on a breakdown screen, a click on the backdrop).
#include <array>

#include "frame/hover_blink.h"
#include "games/course/pindaro/pindaro.h"

namespace games {

namespace {

struct Spoken {
    const char* control;
    const char* sound;
    bool onClick;
};

constexpr std::array<Spoken, 9> kSpoken{{{"Image8", "30", false},
                                         {"Image11", "31", false},
                                         {"Image9", "29", false},
                                         {"Label57", "24", true},
                                         {"Label61", "28", true},
                                         {"Label64", "26", true},
                                         {"Label62", "27", true},
                                         {"Label63", "25", true},
                                         {"Label51", "32", true}}};

}  // namespace

// The breakdown text speaks the breakdown it names; nothing before the first.
std::string Pindaro::breakdownTextSound() {
    const std::string& type = c("Label18").caption;
    if (type == "1") return "33";
    if (type == "2") return "22";
    if (type == "3") return "23";
    return {};
}

void Pindaro::wireSpeech() {
    for (const Spoken& spoken : kSpoken) {
        const char* sound = spoken.sound;
        on(spoken.control, frame::Event::MouseMove, [this, sound] { frame::hoverOver(c("Label45"), [&] { son(sound); }); });
        if (spoken.onClick) on(spoken.control, frame::Event::Click, [this, sound] { son(sound); });
    }
    auto speakBreakdown = [this] {
        if (const std::string sound = breakdownTextSound(); !sound.empty()) son(sound);
    };
    on("Label56", frame::Event::Click, speakBreakdown);
    on("Label56", frame::Event::MouseMove, [this, speakBreakdown] { frame::hoverOver(c("Label45"), speakBreakdown); });
    on("Image2", frame::Event::MouseMove, [this] { frame::hoverBackground(c("Label45")); });
}

}  // namespace games
