/*
 * Lets the child remove six coins one by one, each with its sound, and then click the bared photo
 * for the next of five. Niv_waet_da_get counts the coins taken, niv_logodenn is a lock that is "1"
 * when a coin may be clicked, Niv_skeudenn is the photo number and niv_taolenn guards the quit
 * overlay. A click on a coin closes the lock and starts the coin's timer, whose tick hides the
 * coin and opens the lock again. A new round needs both a count of six and an open lock.
 */
#include "games/toddler/selvaro2/selvaro2.h"

#include <array>
#include <string>

#include "games/toddler/quit_overlay/quit_overlay.h"

namespace games {

namespace {
// Ties together the control names and the sound key of one coin, so that handlers need just its
// index in kCoins.
struct Coin {
    const char* label;
    const char* sound;
    const char* timer;
    const char* presence;
};
const std::array<Coin, 6> kCoins{{
    {"Liw1", "2", "Timer1", "niv_liw1"},
    {"Liw2", "4", "Timer2", "niv_liw2"},
    {"Liw3", "9", "Timer3", "niv_liw3"},
    {"Liw4", "6", "Timer4", "niv_liw4"},
    {"Liw5", "5", "Timer5", "niv_liw5"},
    {"Liw6", "3", "Timer6", "niv_liw6"},
}};
const char* kOverlay[] = {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"};
}  // namespace

Selvaro2::Selvaro2(frame::Platform& platform) : Program(selvaro2Design(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    // The index is captured by value, so each handler keeps its own coin after the loop has ended.
    for (int i = 0; i < 6; ++i) {
        on(kCoins[i].label, frame::Event::Click, [this, i] { Liw_Click(i); });
        on(kCoins[i].timer, frame::Event::Timer, [this, i] { coinTimer(i); });
    }
    on("Image2", frame::Event::Click, [this] { Image2_Click(); });
    toddler::wireQuitOverlay(form(), {"Lab_kuitaad", "Lab_taolenn1", "Lab_taolenn2", "Timer7"}, [this] { Kuitaad(); },
                             [this] { closeQuitOverlay(); });
}

void Selvaro2::Form_Load() {
    // Stops the six coin timers and the overlay's Timer7 first; each is enabled later by the click
    // that needs it.
    for (int i = 1; i <= 7; ++i) c("Timer" + std::to_string(i)).setEnabled(false);
    placeWindow();
    for (auto [name, value] : {std::pair{"Niv_waet_da_get", "0"}, {"Niv_skeudenn", "1"}, {"niv_logodenn", "1"}}) {
        c(name).caption = value;
        c(name).visible = false;
    }
    c("fond1").visible = false;
    for (const auto& coin : kCoins) c(coin.presence).caption = "1";
    for (const auto& coin : kCoins) c(coin.presence).visible = false;
    c("Lab_kuitaad").visible = true;
    c("skeu_kuitaad").visible = true;
    c("niv_taolenn").caption = "1";
    for (const char* name : {"Lab_taolenn4", "niv_taolenn", "Lab_taolenn1", "Lab_taolenn2"}) c(name).visible = false;
}

// One coin at a time: the lock holds until the coin's own timer has hidden it.
void Selvaro2::Liw_Click(int i) {
    if (c("niv_logodenn").caption != "1") return;
    // A coin stays visible for 100 ms after its click, but the closed lock turns a second click
    // away. So no coin counts twice, and a count of "6" means six different coins.
    frame::step(c("Niv_waet_da_get"));
    c("niv_logodenn").caption = "0";
    c(kCoins[i].presence).caption = "0";
    c(kCoins[i].timer).setEnabled(true);
    son(kCoins[i].sound);
}

// Works as a one-shot: the timer switches itself off, and the lock opens only once the coin is
// hidden.
void Selvaro2::coinTimer(int i) {
    c(kCoins[i].label).visible = false;
    c(kCoins[i].timer).setEnabled(false);
    c("niv_logodenn").caption = "1";
}

// The lock is tested too: within 100 ms of the sixth coin its timer is still
// pending and would hide that coin again in the new round.
void Selvaro2::Image2_Click() {
    if (c("Niv_waet_da_get").caption != "6" || c("niv_logodenn").caption != "1") return;
    for (const auto& coin : kCoins) c(coin.label).visible = true;
    for (const auto& coin : kCoins) c(coin.presence).caption = "1";
    c("Niv_waet_da_get").caption = "0";
    frame::Control& photo = c("Niv_skeudenn");
    frame::step(photo);
    // After photo 5 the step gives "6", which has no photo, so the number wraps to "1" before
    // skeud reads the caption.
    if (photo.caption == "6") photo.caption = "1";
    skeud(photo.caption);
}

// Coin timers are left running here. A tick during the overlay only hides a coin that is hidden
// already and opens the lock.
void Selvaro2::Kuitaad() {
    if (c("niv_taolenn").caption != "1") return;
    for (const auto& coin : kCoins) c(coin.label).visible = false;
    c("Lab_kuitaad").visible = false;
    c("skeu_kuitaad").visible = false;
    c("fond1").visible = true;
    c("Timer7").setEnabled(true);
    for (const char* name : kOverlay) c(name).visible = true;
    c("niv_taolenn").caption = "0";
}

// All six coins come back over the same photo. A coin timer still pending is
// stopped and the lock freed, or it would hide a coin of the new round.
void Selvaro2::closeQuitOverlay() {
    // With the counter at "0" the next finished round steps it to "1" and loads photo 1; until
    // then the current photo stays.
    c("Niv_skeudenn").caption = "0";
    c("niv_taolenn").caption = "1";
    for (const auto& coin : kCoins) c(coin.presence).caption = "1";
    c("Niv_waet_da_get").caption = "0";
    c("fond1").visible = false;
    c("Lab_kuitaad").visible = true;
    c("skeu_kuitaad").visible = true;
    for (const char* name : kOverlay) c(name).visible = false;
    c("Timer7").setEnabled(false);
    for (const auto& coin : kCoins) c(coin.timer).setEnabled(false);
    c("niv_logodenn").caption = "1";
    for (const auto& coin : kCoins) c(coin.label).visible = true;
}

// Offers this game's own picture to the shared designPainter, which also receives the name.
frame::art::Painter Selvaro2::painter(std::string_view name) const {
    return toddler::designPainter(selvaro2Picture(name), name);
}

}  // namespace games
