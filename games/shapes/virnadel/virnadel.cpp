/*
 * Connects the events of the window and its controls to the game's handlers, and sets up each new
 * game. Loading the window and clicking Image7 both lead to ini, which resets the screen, the
 * labels and the timers before it draws and shows the first shape. Progress is kept as text in the
 * captions of hidden labels, so it lasts from one event to the next and has to be reset there.
 */
#include "games/shapes/virnadel/virnadel.h"

#include "frame/colours.h"

namespace games {

using frame::Event;
using virnadel::kCreatures;

namespace {
using namespace frame::colour;

// The phase labels that are not a creature's own.
constexpr const char* kOtherPhases[] = {"niv_anime", "niv_anime_categorie2"};
// Every timer but the phase clock, which runs from the window's load to the end.
constexpr const char* kStoppedTimers[] = {"Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer7",
                                          "Timer8", "Timer9", "Timer12", "Timer13", "Timer14", "Timer15"};
}  // namespace

Virnadel::Virnadel(frame::Platform& platform) : Program(virnadelDesign(), platform) {
    onWindow(Event::Load, [this] { Form_Load(); });
    onWindow(Event::Click, [this] { Form_Click(); });
    on("Image5", Event::Click, [this] { Image5_Click(); });
    on("Timer2", Event::Timer, [this] { Timer2_Timer(); });
    // The handlers keep references to the entries of kCreatures, not copies, so the table must
    // outlive this object.
    for (const auto& creature : kCreatures) {
        on(creature.image, Event::Click, [this, &creature] { creatureClick(creature); });
        on(creature.timer, Event::Timer, [this, &creature] { creatureTick(creature); });
    }
    on(virnadel::kSand, Event::Click, [this] { Image3_Click(); });
    on("Timer11", Event::Timer, [this] { Timer11_Timer(); });
    on("Timer13", Event::Timer, [this] { Timer13_Timer(); });
    on("Timer14", Event::Timer, [this] { Timer14_Timer(); });
    on("Image7", Event::Click, [this] { Image7_Click(); });
    on("K_Kuitaad", Event::Click, [this] { end(); });
    on("Label1", Event::Click, [this] { end(); });
}

void Virnadel::Form_Load() {
    placeWindow();
    c("Nivson2").visible = false;
    ini();
}

// A click on the sea beside the shape: a miss, which costs nothing.
void Virnadel::Form_Click() { son(3); }

void Virnadel::ini() {
    son(1);
    for (const char* name : {"Image40", "Image41", "Image7", "Label1", "Label2"}) c(name).visible = false;
    c("Nivson2").caption = "1";
    form().window().backColor = kBlack;
    // Only visibility and phase are reset: a creature that has swum away keeps its position in the
    // next game.
    for (const auto& creature : kCreatures) c(creature.image).visible = false;
    c(virnadel::kSand).visible = false;
    for (const auto& creature : kCreatures) c(creature.phase).caption = "1";
    for (const char* name : {"niv_yezh", "niv_skeudenn", "niv_etap", "niv_stumm"}) c(name).visible = false;
    for (const auto& creature : kCreatures) c(creature.phase).visible = false;
    for (const char* name : kOtherPhases) c(name).visible = false;
    // The messages are chosen by this language label, so it must be set before the msg calls
    // below.
    c("niv_yezh").caption = "1";
    c("niv_stumm").caption = "0";
    c("niv_skeudenn").caption = "1";
    c("niv_etap").caption = "1";
    for (const char* name : kOtherPhases) c(name).caption = "1";
    for (const char* name : kStoppedTimers) c(name).setEnabled(false);
    msg(20);
    for (int n = 51; n <= 59; ++n) msg(n);
    // The place is drawn before the family, and the tests script their random values in that
    // order. The picture and instruction depend on the family, so skeudenn follows both draws.
    positionformes2();
    famille_geometrique();
    skeudenn();
    c("Image5").visible = true;
}

// The old shape is hidden here because ini does not hide Image5 itself; it only shows it once the
// new place and picture are set.
void Virnadel::Image7_Click() {
    c("Image5").visible = false;
    ini();
}

// An empty painter tests as false, so a name without a picture of the game's own falls back to the
// base class.
frame::art::Painter Virnadel::painter(std::string_view name) const {
    if (auto own = virnadelPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
