/*
 * Connects the window's controls to the game and prepares its rounds and scenarios. Loading the
 * form, choosing a scenario and restarting all pass through `ini2`, which empties the counters,
 * resets the grid and goes back to scenario 1. The number of the scenario in play is kept in the
 * caption of `Label48`, where the speaking pictures read it. A choice of scenario therefore has to
 * write its number, prey picture and button mark after `ini2`, not before.
 */
#include "games/gridsearch/ferosal/ferosal.h"

#include "frame/colours.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {
using namespace frame::colour;
// A Windows system colour, not an RGB value: the high bit marks it as such and 0x0F is the index
// of the button face.
constexpr std::uint32_t kButtonFace = 0x8000000F;

// Scenario 1 gives `Label43` and scenario 5 gives `Label47`.
std::string buttonOf(int scenario) { return "Label" + std::to_string(42 + scenario); }

// Per scenario: what its button plays and loads before the new round, and
// the prey picture after it.
struct Scenario {
    // A null in the first three fields skips that step. `preyPicture` is loaded without a test, so
    // it must be set in every row.
    const char* firstSound;
    const char* predatorPicture;
    const char* laterSound;
    const char* preyPicture;
};
constexpr Scenario kScenarios[] = {
    {nullptr, "5", "30", "4"},
    {nullptr, "6", nullptr, "1"},
    {"40", "9", nullptr, "7"},
    {"41", nullptr, nullptr, "8"},
    {"42", nullptr, nullptr, "2"},
};
}  // namespace

Ferosal::Ferosal(frame::Platform& platform) : Program(ferosalDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    // The name is captured by value, so the handler owns its copy and does not depend on the list.
    for (const auto& cell : gridsearch::cellNames()) on(cell, frame::Event::Click, [this, cell] { cellClick(cell); });
    for (int scenario = 1; scenario <= 5; ++scenario)
        on(buttonOf(scenario), frame::Event::Click, [this, scenario] { chooseScenario(scenario); });
    on("Image13", frame::Event::Click, [this] { restart(); });
    on("Label51", frame::Event::Click, [this] { end(); });
    on("Timer1", frame::Event::Timer, [this] { predatorTimeUp(); });
    wireSpeakingControls();
}

frame::art::Painter Ferosal::painter(std::string_view name) const {
    // An empty painter means the name is not one of Ferosal's own, as with "arrows", and the
    // shared painters are asked.
    if (auto own = ferosalPicture(name)) return own;
    return Program::painter(name);
}

void Ferosal::Form_Load() {
    for (const char* name : {"Image13", "Image17", "Label42", "Label41", "Label39", "Label40"}) c(name).visible = false;
    placeWindow();
    c("Label34").caption = "1";
    c("Label34").visible = false;
    c("Label37").caption = "1";
    c("Label37").visible = false;
    for (const char* name : {"Lab_timer", "Term_skramm", "Command1"}) c(name).visible = false;
    c("Timer2").setEnabled(true);
    // `ini2` sends 5, 11, 12, 13 and 19 again, so these captions are rewritten for each round.
    for (const char* number : {"5",  "11", "12", "13", "19", "20", "21", "22", "23", "24", "25", "26",
                               "27", "28", "29", "30", "31", "32", "43", "44", "49"})
        msg(number);
    son("14");
    ini2();
}

void Ferosal::ini2() {
    msg("19");
    c("Label36").visible = false;
    c("Label50").visible = false;
    msg("1");
    c("Label48").visible = false;
    c("Label48").caption = "1";
    c("Label49").visible = true;
    frame::Control& heading = c("Label30");
    heading.at(200, 4000, 1000, 400).font(12, true).align(2).visible = true;
    for (int scenario = 1; scenario <= 5; ++scenario) {
        frame::Control& button = c(buttonOf(scenario));
        // Left edges run from 1200 for scenario 1 to 2800 for scenario 5, the same places as in
        // the design.
        button.at(800 + 400 * scenario, 4000, 400, 400).font(12, true).align(2).visible = true;
        button.caption = std::to_string(scenario);
    }
    markButton(1);
    c("Frame1").visible = true;
    msg("13");
    msg("12");
    gridsearch::restyle(c("Label38"), 3720, 4100, 560, 500, 18, kYellow);
    frame::Control& tries = c("Label5");
    tries.at(3720, 3800, 3000, 375).fontSize = 10;
    tries.fontItalic = true;
    msg("11");
    gridsearch::restyle(c("Label32"), 240, 100, 3455, 975, 18, kWhite);
    msg("5");
    gridsearch::restyle(c("Label33"), 4000, 100, 3630, 1335, 18, kCyan);
    // Cleared after the messages, so a new round opens with no sentence from them or from the
    // round before.
    c("Label33").caption.clear();
    // The prey of scenario 1, in line with the "1" in `Label48`; `chooseScenario` replaces it
    // afterwards.
    skeud("4");
    for (const char* name : {"Image10", "Text1", "Image1", "Image2", "Image3", "Image4", "Label1", "Label2", "Label3", "Label4"})
        c(name).visible = false;
    gridsearch::resetCells(form());
    tries.visible = true;
    for (const char* name : {"Label32", "Label33", "Label35", "Label38"}) c(name).visible = true;
    c("Text1").text = "0";
    c("Label38").caption = "0";
    niv("0");
    // Comes last, once the cells are reset, so that the reset cannot wipe out the new layout.
    gridsearch::emplacement(form());
}

// The button of the scenario in play is outlined, blue with a green digit;
// the others are flat, button-face with a blue digit.
void Ferosal::markButton(int scenario) {
    // Goes through all five buttons, so the earlier mark is removed without having to remember
    // which it was.
    for (int k = 1; k <= 5; ++k) {
        frame::Control& button = c(buttonOf(k));
        const bool chosen = k == scenario;
        button.borderStyle = chosen ? 1 : 0;
        button.backColor = chosen ? kBlue : kButtonFace;
        button.foreColor = chosen ? kGreen : kBlue;
    }
}

void Ferosal::chooseScenario(int scenario) {
    c("Image18").visible = true;
    c("Image17").visible = true;
    c("Image13").visible = false;
    const Scenario& chosen = kScenarios[scenario - 1];
    if (chosen.firstSound) son(chosen.firstSound);
    // Scenarios 4 and 5 name no predator picture, so `Image17` keeps the one it had.
    if (chosen.predatorPicture) skeud(chosen.predatorPicture);
    if (chosen.laterSound) son(chosen.laterSound);
    ini2();
    skeud(chosen.preyPicture);
    c("Label48").caption = std::to_string(scenario);
    // Sent a second time because `ini2` sent it while `Label48` still said 1.
    msg("5");
    markButton(scenario);
}

// Starts over in scenario 1 whichever scenario was in play, since `ini2` sets the number back.
void Ferosal::restart() {
    c("Image13").visible = false;
    for (const char* name : {"Image18", "Image17", "Frame1"}) c(name).visible = true;
    son("107");
    ini2();
}

}  // namespace games
