/*
 * Runs a round of uncovering: after a delay Timer1 arms the four objects, the mouse removes them
 * with their covers, and a click on the bared photo sets up the next round. The state lives in the
 * captions of hidden labels: niv_stad is "1" while armed, niv_skeudenn holds the number of the
 * next photo, the Lab_tress labels turn "0" as objects go, and niv_stad2 is "0" while the quit
 * overlay is open. Loading, closing the overlay and starting a round must each leave these
 * captions, the visible controls and Timer1 in step with one another.
 */
#include "games/toddler/selvaro1/selvaro1.h"

#include <array>
#include <string>

#include "games/toddler/quit_overlay/quit_overlay.h"

namespace games {

namespace {
// The three name lists are parallel: index i means the same object, cover and presence label in
// each, and tressMouseMove relies on that.
const std::array<const char*, 4> kObjects{"tress1", "tress2", "tress3", "tress4"};
const std::array<const char*, 4> kCovers{"golo1", "golo2", "golo3", "golo4"};
const std::array<const char*, 4> kPresence{"Lab_tress1", "Lab_tress2", "Lab_tress3", "Lab_tress4"};

// The object bitmap that goes with each photo, photos 1 to 10.
const std::array<int, 10> kBitmapOfPhoto{100, 101, 102, 103, 104, 102, 101, 103, 101, 102};
}  // namespace

Selvaro1::Selvaro1(frame::Platform& platform) : Program(selvaro1Design(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    // The tick only arms the objects and leaves Timer1 enabled; the first object taken switches it
    // off.
    on("Timer1", frame::Event::Timer, [this] { c("niv_stad").caption = "1"; });
    for (int i = 0; i < 4; ++i) on(kObjects[i], frame::Event::MouseMove, [this, i] { tressMouseMove(i); });
    on("Image2", frame::Event::Click, [this] { Image2_Click(); });
    toddler::wireQuitOverlay(form(), {"Lab_kuitaad", "Lab_taolenn1", "Lab_taolenn2", "Timer2"}, [this] { Kuitaad(); },
                             [this] { closeQuitOverlay(); });
}

// The window already shows photo 1 from its design, so only the object bitmap is loaded here and
// niv_skeudenn starts at "2", the photo that the first successful click will bring.
void Selvaro1::Form_Load() {
    placeWindow();
    for (const char* presence : kPresence) c(presence).visible = false;
    for (const char* name : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "fond1"}) c(name).visible = false;
    for (const char* presence : kPresence) c(presence).caption = "1";
    c("niv_skeudenn").caption = "2";
    c("niv_skeudenn").visible = false;
    c("niv_stad").caption = "0";
    c("niv_stad2").caption = "1";
    c("niv_stad").visible = false;
    c("niv_stad2").visible = false;
    c("Timer1").setEnabled(true);
    c("Timer2").setEnabled(false);
    position("1");
    skeud(100);
}

// Armed objects vanish under the mouse, each taking the cover of its own number.
void Selvaro1::tressMouseMove(int i) {
    // Until Timer1 has ticked, a mouse that happens to rest on a newly placed object must not
    // remove it.
    if (c("niv_stad").caption == "0") return;
    c(kObjects[i]).visible = false;
    c(kCovers[i]).visible = false;
    c(kPresence[i]).caption = "0";
    // niv_stad stays "1", so the remaining objects go without a new delay. Timer1 has to be off by
    // now, so that enabling it in Image2_Click starts a full delay.
    c("Timer1").setEnabled(false);
}

// Does nothing while a presence label still differs from "0", so the photo changes only after all
// four objects were taken.
void Selvaro1::Image2_Click() {
    for (const char* presence : kPresence)
        if (c(presence).caption != "0") return;
    // The copy matters because the loop rewrites the caption. Tested against the live caption,
    // photo 2 would store "3", the next pass would match again, and one click would run through to
    // photo 10.
    const std::string photo = c("niv_skeudenn").caption;
    for (int n = 1; n <= 10; ++n) {
        if (photo != std::to_string(n)) continue;
        for (const char* cover : kCovers) c(cover).visible = true;
        skeud(n);
        position(photo);
        // Photos count from 1 and the array from 0: photo 6 reads index 5, which is 102, so
        // tress3.bmp goes on the objects.
        skeud(kBitmapOfPhoto[n - 1]);
        c("niv_skeudenn").caption = n == 10 ? "1" : std::to_string(n + 1);
    }
    for (const char* presence : kPresence) c(presence).caption = "1";
    for (const char* object : kObjects) c(object).visible = true;
    c("niv_stad").caption = "0";
    c("Timer1").setEnabled(true);
}

// The guard on niv_stad2 makes a second request do nothing while the overlay is open. Timer1 is
// not stopped here and may arm the hidden objects meanwhile, so closeQuitOverlay has to reset
// niv_stad.
void Selvaro1::Kuitaad() {
    if (c("niv_stad2").caption != "1") return;
    for (const char* cover : kCovers) c(cover).visible = false;
    for (const char* object : kObjects) c(object).visible = false;
    c("Timer2").setEnabled(true);
    c("fond1").visible = true;
    for (const char* name : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"}) c(name).visible = true;
    c("Lab_kuitaad").visible = false;
    c("skeu_kuitaad").visible = false;
    c("niv_stad2").caption = "0";
}

// Closing starts the activity again at photo 1, not yet armed.
void Selvaro1::closeQuitOverlay() {
    // Unlike Form_Load, this must load photo 1 itself, since Image2 may be showing a later one.
    skeud(1);
    position("1");
    skeud(100);
    for (const char* name : {"fond1", "Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"}) c(name).visible = false;
    c("Timer2").setEnabled(false);
    c("Lab_kuitaad").visible = true;
    c("skeu_kuitaad").visible = true;
    for (int i = 0; i < 4; ++i) {
        c(kObjects[i]).visible = true;
        c(kCovers[i]).visible = true;
    }
    for (const char* presence : kPresence) c(presence).caption = "1";
    c("niv_skeudenn").caption = "2";
    c("niv_stad").caption = "0";
    c("niv_stad2").caption = "1";
    // Off, then on: a delay still running from before the overlay would
    // otherwise arm the objects before their full 2500 ms.
    c("Timer1").setEnabled(false);
    c("Timer1").setEnabled(true);
}

// The ten layouts of the four objects, by layout "1" to "10".
void Selvaro1::position(std::string_view layout) {
    struct Place {
        int left, top;
    };
    // The outer index is the layout number less one, the inner index the object: layout "2" puts
    // tress3 at layouts[1][2], which is left 3480, top 3000.
    static const std::array<std::array<Place, 4>, 10> layouts{{
        {{{1040, 2160}, {2720, 2160}, {4400, 2160}, {6200, 2160}}},
        {{{3480, 120}, {3480, 1560}, {3480, 3000}, {3480, 4440}}},
        {{{960, 4320}, {2400, 3000}, {3840, 1680}, {5160, 240}}},
        {{{1800, 480}, {3240, 1800}, {4680, 3120}, {6120, 4440}}},
        {{{480, 240}, {7560, 240}, {480, 5040}, {7680, 5040}}},
        {{{480, 240}, {7560, 240}, {4080, 2766}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {5640, 2520}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {1920, 2520}, {4080, 5040}}},
        {{{480, 240}, {7560, 240}, {2520, 3480}, {5160, 3480}}},
        {{{2400, 1080}, {5160, 1080}, {480, 5160}, {7920, 5280}}},
    }};
    // A text other than "1" to "10" matches no pass and leaves the objects where they are.
    for (std::size_t n = 0; n < layouts.size(); ++n) {
        if (layout != std::to_string(n + 1)) continue;
        for (int i = 0; i < 4; ++i) {
            frame::Control& object = c("tress" + std::to_string(i + 1));
            object.left = layouts[n][i].left;
            object.top = layouts[n][i].top;
        }
    }
}

// Looks the name up among this game's own pictures first, then passes the result, empty or not, to
// the shared designPainter.
frame::art::Painter Selvaro1::painter(std::string_view name) const {
    return toddler::designPainter(selvaro1Picture(name), name);
}

}  // namespace games
