// The falling-numbers game: the numbers 1 to 5 fall without pause, each
// starting again from the top in a column drawn at random, and the pupil
// clicks them in ascending order up to a victory. One program built as two
// editions, the space scene `Taldrumo` and the building site `Pelgrano`;
// what an edition changes (its window, tables and talking decor, and whether
// it has the space scene's reference column, spaceships and greeting) is
// its `Edition` and its own `son`, `skeud` and `msg`.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/program.h"

namespace games::falling {

// A control of the decor that speaks: the sound of its click and of the
// pointer's arrival on it (0: none).
struct Decor {
    const char* control;
    int click = 0;
    int hover = 0;
};

struct Edition {
    // The space scene: a reference column that turns blue, a spaceship per
    // catch, a greeting, and explosions that show at a catch and are hidden
    // again by `Timer8`. Without it the pictures fall with their numbers,
    // always shown.
    bool spaceScene = false;
    std::vector<const char*> openingPictures;  // `skeud` numbers loaded before the start-up sound
    std::vector<const char*> startPictures;    // `skeud` numbers loaded later in the start-up
    std::vector<const char*> startMessages;    // `msg` numbers set at start-up
    std::vector<Decor> decor;
};

// Number K (1 to 5) and the controls that go with it.
struct NumberRow {
    const char* number;     // the falling label
    const char* picture;    // the picture falling with it
    const char* timer;      // its fall
    const char* ship;       // space scene: shown by its catch
    const char* numeral;    // space scene: reference column
    const char* word;
};
extern const std::array<NumberRow, 5> kRows;

// Sound numbers to files, the same numbers in both editions' folders.
frame::SoundTable soundTable(std::string_view folder);
// Message "4", the two victory texts.
frame::Message victoryMessage();

// Design pieces both windows share. A window starts black with, on top of
// everything else, the quit control, "Newez" at its place, the victory texts
// and the five numbers; each edition adds the rest below them.
frame::Design numbersWindow(const char* caption, int newezLeft, int newezTop);
void append(frame::Design& design, std::vector<frame::Control> controls);
frame::Control explosion(const char* name, int left, int top);
// The hidden state labels and the timers; `Timer8` only for the space scene.
std::vector<frame::Control> stateAndTimers(bool spaceScene);

// The pictures both windows store, "explosion" (71 × 80) and "atom" (60 × 65),
// then the suite's shared ones.
frame::art::Painter fallingNumbersPicture(std::string_view name);
// A star of `points` spikes between two radii, as a polygon.
std::vector<frame::art::PointF> star(double cx, double cy, double inner, double outer, int points, double turn);

class FallingNumbers : public frame::Program {
public:
    FallingNumbers(frame::Platform& platform, frame::Design design, Edition edition);

protected:
    virtual void son(const frame::Key& number) = 0;
    virtual void skeud(const frame::Key& number) = 0;
    virtual void msg(const frame::Key& number) = 0;

private:
    void Form_Load();
    void fall(int k);
    void emplacement(int k);
    void numberClick(int k);
    void score();
    void maout();
    void newez();
    void Timer9_Timer();
    void hideExplosions();
    void wireDecor();

    Edition edition_;
};

}  // namespace games::falling
