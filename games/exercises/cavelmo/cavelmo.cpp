/*
 * Runs the exercise as a loop of deal, answer and wait, with its state kept in control captions. A
 * click copies the picture's count to niv_compare, and compare() tests it against the target in
 * Label6; a match starts Timer2, whose tick draws the next deal, lands a fish and advances the
 * counters. niv_coup holds the current turn and selects the deal size, the fish and the victory,
 * so the tick must read it before stepping it. newez() puts this state back to turn 1.
 */
#include "games/exercises/cavelmo/cavelmo.h"

#include <cmath>

#include "frame/state_text.h"
#include "games/exercises/cavelmo/layout.h"

namespace games {

namespace {

using frame::Event;

// Controls that speak their own sound when clicked.
struct Speaker {
    const char* control;
    int sound;
};
constexpr Speaker kSpeakers[] = {
    {"Image1", 1},  {"Image5", 2},  {"Label2", 2},  {"Image6", 3},  {"Label3", 3},  {"Label4", 19},
    {"Image11", 22}, {"Label8", 22}, {"Frame2", 23}, {"Frame1", 24}, {"Label9", 25}, {"Label5", 26},
};

// The play screen, which victory hides and a new game shows, fish apart.
constexpr const char* kPlayScreen[] = {"Image4",  "Image6", "Label3",  "Label4", "Image12", "Image7", "Image8",
                                       "Image10", "Label6", "Image3", "Image11", "Label8", "Image5", "Label2"};

}  // namespace

Cavelmo::Cavelmo(frame::Platform& platform) : Program(cavelmoDesign(), platform) {
    onWindow(Event::Load, [this] { Form_Load(); });
    // The lambda keeps a reference to the table entry, which is sound because kSpeakers has static
    // storage; k below is a loop variable and must be captured by value.
    for (const Speaker& speaker : kSpeakers) on(speaker.control, Event::Click, [this, &speaker] { son(speaker.sound); });
    for (int k = 0; k < 4; ++k) on(cavelmo::kAnswers[k].image, Event::Click, [this, k] { answerClick(k); });
    on("Timer2", Event::Timer, [this] { Timer2_Timer(); });
    on("Image32", Event::Click, [this] { newez(); });
    // Image31 is also the twentieth fish, which the winning tick leaves visible, so it can start a
    // new game just as Image32 does.
    on("Image31", Event::Click, [this] {
        newez();
        msg("7");
    });
    on("Label1", Event::Click, [this] { end(); });
}

void Cavelmo::Form_Load() {
    c("Timer2").setEnabled(false);
    c("Label7").visible = false;
    placeWindow();
    newez();
    c("Lab_timer").visible = false;
    c("Lab_timer").caption = "0";
    c("Term_skramm").visible = false;
    c("Command1").visible = false;
    c("Timer1").setEnabled(false);
    // msg() picks its texts by this caption, so it must be set before the msg() calls below.
    c("niv_yezh").caption = "1";
    c("niv_taoloù").caption = "0";
    for (const auto& answer : cavelmo::kAnswers) c(answer.count).caption = "0";
    c("niv_coup").caption = "1";
    c("niv_kont").caption = "0";
    msg("5");
    msg("6");
    // A deal takes two draws, row and target, so loading uses four; tests that script the draws
    // depend on that number.
    score();  // replaces the new game's deal at once
}

void Cavelmo::newez() {
    for (const char* hidden : {"Label5", "Label9", "Image32"}) c(hidden).visible = false;
    for (const char* shown : kPlayScreen) c(shown).visible = true;
    for (const auto& fish : cavelmo::kFish) {
        frame::Control& image = c(fish.image);
        image.visible = false;
        image.left = cavelmo::kFishStartLeft;
        image.top = cavelmo::kFishStartTop;
    }
    for (const auto& answer : cavelmo::kAnswers) c(answer.count).caption = "0";
    c("niv_coup").caption = "1";
    c("niv_taoloù").caption = "0";
    c("niv_kont").caption = "0";
    // Must come last: it reads the niv_coup just reset to 1, and its deal writes the counts that
    // the loop above sets to 0.
    score();
}

// Turns 1 to 10 deal small collections, turns 11 to 20 large ones; the
// twentieth right answer wins.
void Cavelmo::score() {
    // On a tick niv_coup still names the turn just answered, so the deal is for the next one: 9
    // draws the small deal of turn 10, 10 the large deal of turn 11.
    const double turn = frame::numberOf(c("niv_coup").caption);
    if (turn < 10) {
        combinaison();
    } else if (turn < 20) {
        combinaison2();
    } else if (turn == 20) {
        maout();
        son(6);
    }
}

void Cavelmo::answerClick(int picture) {
    c("niv_compare").caption = c(cavelmo::kAnswers[picture].count).caption;
    compare();
}

// Answers stay open during the wait: a right one speaks again, a wrong one
// counts; only the one tick gives a fish.
void Cavelmo::compare() {
    if (c("niv_compare").caption != c("Label6").caption) {
        son(3);
        frame::step(c("niv_taoloù"));
        return;
    }
    const double number = frame::numberOf(c("nivson_niverenn").caption);
    // Sounds 8 to 17 speak the numbers 1 to 10, so a target of 4 plays sound 11.
    if (number >= 1 && number <= 10 && number == std::floor(number)) son(7 + static_cast<int>(number));
    c("Timer2").setEnabled(true);
}

// The end of the wait after a right answer: the next deal, the fish.
void Cavelmo::Timer2_Timer() {
    const double turn = frame::numberOf(c("niv_coup").caption);
    score();
    // Runs before the step, so turn 1 lands kFish[0]. On turn 20 it also follows maout(), which
    // hid the fish, and so brings the last one back onto the victory screen.
    glisse();
    frame::step(c("niv_coup"));
    frame::step(c("niv_kont"));
    // On the winning turn score() has already played the victory sound 6, so 18 is left out.
    if (turn < 20) son(18);
    c("Timer2").setEnabled(false);
}

void Cavelmo::glisse() {
    const int n = frame::exactNumber(c("niv_coup").caption, static_cast<int>(cavelmo::kFish.size()));
    // Zero means no usable turn number; going on would index before the start of kFish.
    if (!n) return;
    const cavelmo::Fish& fish = cavelmo::kFish[n - 1];
    frame::Control& image = c(fish.image);
    image.visible = true;
    image.left = fish.left;
    image.top = fish.top;
}

void Cavelmo::maout() {
    for (const char* hidden : kPlayScreen) c(hidden).visible = false;
    for (const auto& fish : cavelmo::kFish) c(fish.image).visible = false;
    for (const char* shown : {"Image32", "Label5", "Label9"}) c(shown).visible = true;
    msg("4");
}

frame::art::Painter Cavelmo::painter(std::string_view name) const {
    if (auto own = cavelmoPicture(name)) return own;
    // Names that cavelmoPicture() does not know, such as the "arrows" of Image2, go to the base
    // class.
    return Program::painter(name);
}

}  // namespace games
