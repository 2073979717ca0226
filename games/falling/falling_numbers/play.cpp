// The play: start-up, the fall, the column draw, the catch, the count, the
// victory and the new game.
#include <array>
#include <string>

#include "frame/colours.h"
#include "frame/random.h"
#include "frame/state_text.h"
#include "games/falling/falling_numbers/falling_numbers.h"

namespace games::falling {

namespace {
constexpr int kStep = 200;
constexpr int kBottom = 5280;  // a number below this after its step starts again
constexpr int kRestartNumberTop = 1680;
constexpr int kRestartPictureTop = 1320;
using namespace frame::colour;

// The sound of each catch, by the expected number "1" to "5".
constexpr int kCatchSounds[] = {13, 14, 15, 16, 5};

// The columns, uneven as drawn: number 1 has eleven, the last two sharing
// the top tenth of the draw; numbers 2 to 5 share ten. The picture stands
// 240 twips left of its number.
constexpr int kPictureOffset = 240;
constexpr std::array<int, 11> kColumnsOfOne{2200, 2600, 3000, 3400, 3600, 4000, 4400, 5000, 6500, 6640, 6840};
constexpr std::array<int, 10> kColumnsOfOthers{2200, 2600, 3000, 3400, 3600, 4000, 4400, 5000, 6500, 6800};
constexpr std::array<double, 10> kTenSteps{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
}  // namespace

FallingNumbers::FallingNumbers(frame::Platform& platform, frame::Design design, Edition edition)
    : Program(std::move(design), platform), edition_(std::move(edition)) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    for (int k = 1; k <= 5; ++k) {
        on(kRows[k - 1].timer, frame::Event::Timer, [this, k] { fall(k); });
        on(kRows[k - 1].number, frame::Event::Click, [this, k] { numberClick(k); });
    }
    on("Timer9", frame::Event::Timer, [this] { Timer9_Timer(); });
    on("Timer7", frame::Event::Timer, [this] { son(27); });
    if (edition_.spaceScene) on("Timer8", frame::Event::Timer, [this] { hideExplosions(); });
    wireDecor();
}

void FallingNumbers::Form_Load() {
    for (const char* picture : edition_.openingPictures) skeud(picture);
    son(26);
    placeWindow();
    c("niv_yezh").visible = false;
    c("niv_yezh").caption = "1";
    c("Label12").visible = false;
    c("Label21").visible = false;
    if (edition_.spaceScene) {
        for (const auto& row : kRows) {
            c(row.picture).visible = false;
            c(row.ship).visible = false;
        }
    }
    c("Label13").visible = false;
    c("Label14").visible = false;
    c("Timer7").setEnabled(false);
    for (const char* picture : edition_.startPictures) skeud(picture);
    for (const char* message : edition_.startMessages) msg(message);
    c("Label21").caption = "0";
    c("Timer9").setEnabled(false);
}

// Number and picture move together, shown or hidden; past the bottom both go
// back to the top and the number takes a new column.
void FallingNumbers::fall(int k) {
    const NumberRow& row = kRows[k - 1];
    frame::Control& number = c(row.number);
    frame::Control& picture = c(row.picture);
    number.top += kStep;
    picture.top += kStep;
    if (number.top > kBottom) {
        number.top = kRestartNumberTop;
        picture.top = kRestartPictureTop;
        emplacement(k);
    }
}

void FallingNumbers::emplacement(int k) {
    const NumberRow& row = kRows[k - 1];
    c(row.number).visible = true;
    const int column = k == 1 ? kColumnsOfOne[frame::tirage(form(), frame::tenStepsLastSplit()) - 1]
                              : kColumnsOfOthers[frame::tirage(form(), kTenSteps) - 1];
    c(row.number).left = column;
    c(row.picture).left = column - kPictureOffset;
}

void FallingNumbers::numberClick(int k) {
    const NumberRow& row = kRows[k - 1];
    if (edition_.spaceScene && k == 1) c("Label20").visible = false;
    if (c("Label12").caption != std::to_string(k)) {
        son(21);
        return;
    }
    if (edition_.spaceScene) {
        c(row.numeral).foreColor = kBlue;
        c(row.word).foreColor = kBlue;
        c(row.picture).visible = true;
    }
    c(row.number).visible = false;
    if (edition_.spaceScene) c(row.ship).visible = true;
    score();
}

void FallingNumbers::score() {
    frame::Control& expected = c("Label12");
    for (int k = 1; k <= 5; ++k)
        if (expected.caption == std::to_string(k)) son(kCatchSounds[k - 1]);
    frame::step(expected);
    if (expected.caption == "6") maout();
}

void FallingNumbers::maout() {
    for (const auto& row : kRows) c(row.number).visible = false;
    for (const auto& row : kRows) c(row.timer).setEnabled(false);
    c("Label13").visible = true;
    c("Label14").visible = true;
    msg("4");
    c("Timer9").setEnabled(true);
}

void FallingNumbers::Timer9_Timer() {
    son(29);
    c("Timer7").setEnabled(true);
    c("Timer9").setEnabled(false);
}

// A new game goes on from wherever the numbers stand. It also stops the
// victory sound still waiting when it comes within a second of the victory,
// which would otherwise start the reminder in the middle of the new game.
void FallingNumbers::newez() {
    c("Timer7").setEnabled(false);
    c("Timer9").setEnabled(false);
    if (edition_.spaceScene) {
        for (const auto& row : kRows) {
            c(row.numeral).foreColor = kRed;
            c(row.word).foreColor = kRed;
        }
        for (const auto& row : kRows) c(row.ship).visible = false;
    }
    c("Label13").visible = false;
    c("Label14").visible = false;
    for (const auto& row : kRows) c(row.number).visible = true;
    for (const auto& row : kRows) c(row.timer).setEnabled(true);
    if (edition_.spaceScene) c("Label20").visible = true;
    c("Label12").caption = "1";
}

void FallingNumbers::hideExplosions() {
    for (const auto& row : kRows) c(row.picture).visible = false;
}

}  // namespace games::falling
