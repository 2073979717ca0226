// Start-up, the first layout, the game screen and the new game.
#include "games/falling/tiruvel/tiruvel.h"

#include "frame/colours.h"
#include "frame/display_mode.h"
#include "frame/hover_blink.h"

namespace games {

using namespace frame::colour;

// Wires the window's events to their handlers, sets up the first screen and starts each new game.
// Load runs Form_Load(), which goes through skramm(), demarrage() and boom() to ini(), and the
// Image21 click enters at ini() again. From there the timers drive the play, one for each of the
// four bags. The game's state lives in captions: the count in Label2, the level in Label9, the
// language code in Label21 and the sound flag in Label11.
Tiruvel::Tiruvel(frame::Platform& platform) : Program(tiruvelDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    on("Label1", frame::Event::Click, [this] { Label1_Click(); });
    on("Label3", frame::Event::Click, [this] { Label3_Click(); });
    on("Label1", frame::Event::MouseMove, [this] { hoverButton("2", 10, "3"); });
    on("Label3", frame::Event::MouseMove, [this] { hoverButton("3", 9, "2"); });
    // Clears the hover mark so that the next button reached speaks again. Pictures such as Image10
    // have no such handler, so going from Label1 to Image10 and back stays silent.
    onWindow(frame::Event::MouseMove, [this] { c("Label27").caption = "0"; });
    on("Frame1", frame::Event::Click, [this] { son(11); });
    on("Label8", frame::Event::Click, [this] { son(12); });
    on("Label14", frame::Event::Click, [this] { son(13); });
    on("Image21", frame::Event::Click, [this] {
        ini();
        son(6);
    });
    on("Label28", frame::Event::Click, [this] { end(); });
    on("Command1", frame::Event::Click, [this] {
        son(8);
        frame::kemm_skramm(form(), 640, 480);
    });
    on("Timer6", frame::Event::Timer, [this] { frame::blinkVisibility(c("Lab_timer"), {&c("Term_skramm")}); });
    on("Timer1", frame::Event::Timer, [this] {
        // True means bag 1 was missed, and levelSteps() is then skipped: with the count at 8 but
        // level 2 not yet begun, a miss here loses the game without changing level.
        if (bagTick(1)) {
            score();  // a miss ends the tick after the best count
            return;
        }
        levelSteps();
    });
    // The results of bags 2 to 4 are dropped, as levels change only on Timer1. If bag 2 takes the
    // count from 7 to 8, level 2 waits for bag 1's next tick.
    on("Timer2", frame::Event::Timer, [this] { bagTick(2); });
    on("Timer3", frame::Event::Timer, [this] { bagTick(3); });
    on("Timer4", frame::Event::Timer, [this] { bagTick(4); });
    on("Timer5", frame::Event::Timer, [this] { son(4); });
}

void Tiruvel::show(std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) c(name).visible = visible;
}

// Everything runs before the window is first shown: the pupil's first screen
// is level 1 in play.
void Tiruvel::Form_Load() {
    placeWindow();
    c("Lab_timer").visible = false;
    c("Lab_timer").caption = "0";
    c("Timer6").setEnabled(true);
    skramm();
    c("Image21").visible = false;
    c("Label27").visible = false;
    c("Label27").caption = "0";
    demarrage();
    // Must come before boom(), whose son(6) plays only while this reads "1". A new game leaves the
    // flag alone, so sound that is off stays off.
    c("Label11").caption = "1";
    c("Label26").visible = false;
    boom();
    c("Label17").caption = "0";
}

void Tiruvel::skramm() {
    frame::Control& term = c("Term_skramm");
    term.at(4080, 7560, 4335, 495).font(24, true).back(0xFFFFFF).fore(0x0000FF);
    frame::Control& button = c("Command1");
    button.at(8520, 7560, 1455, 495).font(8);
    button.caption = "Skramm";
    c("Lab_timer").caption = "0";
    // Term_skramm is hidden at 880 ms and shown again at 1760. Neither demarrage() nor ini() stops
    // Timer6, so it blinks on after a lost game.
    c("Timer6").setInterval(880);
    c("Timer6").setEnabled(true);
    msg(200);  // before the language is set: the label keeps its design text
}

void Tiruvel::demarrage() {
    c("Label26").caption = "1";
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    const Place places[] = {
        {"Label19", 5040, 2040, 4095, 735}, {"Image1", 1900, 480, 7215, 4215},  {"Image23", 4560, 1920, 2535, 2775},
        {"Image5", 2000, 600, 7095, 3975},  {"Image6", 1800, 600, 7095, 3975},  {"Image7", 1680, 480, 7215, 4095},
        {"Image8", 1700, 600, 7095, 3975},  {"Image9", 9720, 4440, 612, 492},   {"Image10", 4320, 4920, 2172, 972},
        {"Image11", 3480, 720, 2775, 1935}, {"Image12", 2280, 5040, 615, 495},  {"Image13", 1560, 4800, 615, 495},
        {"Image14", 7800, 5160, 612, 492},  {"Image15", 240, 3960, 1095, 615},  {"Image16", 4320, 4920, 2172, 972},
        {"Image17", 4320, 4920, 2172, 972}, {"Image19", 4320, 4920, 2172, 972}, {"Image18", 240, 3960, 1095, 615},
        {"Image22", 240, 3960, 1095, 615},  {"Image2", 240, 3960, 1095, 615},   {"Label6", 2160, 2760, 6255, 1455},
    };
    for (const auto& p : places) c(p.name).at(p.left, p.top, p.width, p.height);
    c("Label21").visible = false;
    // Set before the messages below, which depend on it. ini() does not reset it, so a changed
    // code lasts into later games.
    c("Label21").caption = "1";
    // Messages 19 to 32 and 35 have no text.
    for (int number = 19; number <= 32; ++number) msg(number);
    msg(35);
    c("Label12").visible = true;
    c("Label12").at(6500, 240, 2775, 1455);
    msg(18);
    for (int timer = 1; timer <= 5; ++timer) c("Timer" + std::to_string(timer)).setEnabled(false);
    show({"Image1",  "Image2",  "Image3",  "Image5",  "Image6",  "Image7",  "Image8",  "Image9",  "Image10", "Image11",
          "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image22", "Image23",
          "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10",
          "Label11", "Label13", "Label14", "Label15", "Label17", "Label22", "Label23", "Label25", "Frame1"},
         false);
    show({"Label12", "Label19"}, true);
    msg(17);
}

// Turns the first layout into the game screen, before the window is shown. The start sound is
// played here because ini() plays none; the Image21 click adds its own.
void Tiruvel::boom() {
    c("Label14").caption = "";
    c("Label15").caption = "Tiruvel";
    show({"Label12", "Label19", "Image13"}, false);
    son(6);
    show({"Label1", "Label3"}, true);
    for (int number : {3, 4, 14, 15}) msg(number);
    show({"Image1", "Image2", "Image3", "Image9", "Image10", "Image21", "Label2", "Label3", "Label4", "Label5", "Label7",
          "Label8", "Frame1"},
         true);
    msg(16);
    ini();
}

// A new game, from any state: level 1, count 0, every bag at its start place.
void Tiruvel::ini() {
    show({"Label6", "Image11", "Image23", "Image5", "Image6", "Image7", "Image8", "Image15", "Image17", "Image18",
          "Image19", "Image22", "Label22", "Label23", "Label25"},
         false);
    msg(19);
    show({"Label2", "Frame1", "Label4", "Label8", "Label13", "Label14"}, true);
    c("Label2").caption = "0";
    niv("0");
    // After a loss the buttons stay shown but take no clicks, so without these two lines the
    // machine could not move in the next game.
    c("Label1").setEnabled(true);
    c("Label3").setEnabled(true);
    for (int number : {3, 4, 14, 15}) msg(number);
    show({"Image1", "Image3", "Image2", "Label7"}, true);
    c("Label11").visible = false;
    // Victory leaves the window in another colour.
    form().window().backColor = kGrey;
    c("Label9").caption = "0";
    show({"Label9", "Label10"}, false);
    show({"Image6", "Image7", "Image8", "Image12", "Image13", "Image14"}, false);
    c("Image9").visible = true;
    // Bag 1 falls 200 a tick: 600 + 22 * 200 = 5000 at tick 22, where it can still be caught, and
    // a miss shows at tick 23 with 5200.
    c("Image9").top = 600;
    c("Image12").left = 1800;
    c("Image12").top = 600;
    c("Image13").left = 5000;
    c("Image13").top = 600;
    c("Image14").left = 7000;
    c("Image14").top = 600;
    c("Image10").left = 4320;
    c("Image10").top = 5000;
    c("Image10").visible = true;
    msg(9);
    c("Image16").left = 4320;
    c("Image16").top = 5000;
    c("Image16").visible = false;
    // Only the left is reset, to keep the four machines in step. These two stay at the top of 4920
    // from demarrage(), 80 above Image10 and Image16.
    c("Image17").left = 4320;
    c("Image19").left = 4320;
    c("Image18").visible = false;
    for (const char* side : {"Image22", "Image15"}) {
        c(side).left = 240;
        c(side).top = 3960;
    }
    show({"Label1", "Label3", "Label5"}, true);
    c("Timer1").setInterval(300);
    c("Timer1").setEnabled(true);
    for (const char* timer : {"Timer2", "Timer3", "Timer4"}) c(timer).setEnabled(false);
    c("Timer5").setEnabled(true);
    // Draws the column of bag 1, the one bag whose left is not set above; a draw of 0.85 gives
    // 6500.
    emplacement(1);
}

// The game's own picture wins over a shared one of the same name; the shared set is asked only
// when there is none.
frame::art::Painter Tiruvel::painter(std::string_view name) const {
    if (auto own = tiruvelPicture(name)) return own;
    return frame::art::sharedPainter(name);
}

}  // namespace games
