// The menu bar: new round, quit, sound on and off, the language entries, and
// the pause and credits screens, which end the round they interrupt.
#include "frame/colours.h"
#include "games/gridsearch/grid_core/grid_core.h"
#include "games/gridsearch/ambrelo/ambrelo.h"

namespace games {

namespace {
using frame::colour::kGreen;
using frame::colour::kTeal;
using frame::colour::kWhite;

// Each language entry: its code, the message some entries add after 31 or
// after 49, and whether it starts a new round.
struct LanguageEntry {
    const char* name;
    const char* code;
    // Null when the entry adds nothing at this point; the same holds for `after49`.
    const char* after31;
    const char* after49;
    bool newRound;
};
constexpr LanguageEntry kLanguageEntries[] = {
    {"Y_Brezhoneg", "1", nullptr, nullptr, true},     {"Y_Nederlandeg", "2", nullptr, nullptr, false},
    {"Y_Gaskon", "3", nullptr, "50", false},          {"Y_Piemonteg", "6", nullptr, nullptr, true},
    {"y_galleg", "4", nullptr, nullptr, false},       {"Y_tahitianeg", "5", nullptr, nullptr, false},
    {"Y_saosneg", "1", "32", nullptr, false},
};
}  // namespace

void Ambrelo::wireMenus() {
    on("N_Newez", frame::Event::Click, [this] { ini(); });
    on("K_Kuitaad", frame::Event::Click, [this] { end(); });
    on("S_gwir", frame::Event::Click, [this] { c("Label37").caption = "1"; });
    on("S_gaou", frame::Event::Click, [this] { c("Label37").caption = "0"; });
    on("F_Fiskal", frame::Event::Click, [this] { pause(); });
    on("T_Trugarez", frame::Event::Click, [this] { credits(); });
    // `entry` is captured by reference, which holds because it names an element of the static
    // table and not a copy made by the loop.
    for (const LanguageEntry& entry : kLanguageEntries)
        on(entry.name, frame::Event::Click, [this, &entry] { chooseLanguage(entry.code, entry.after31, entry.after49, entry.newRound); });
}

void Ambrelo::chooseLanguage(const char* code, const char* after31, const char* after49, bool newRound) {
    // The code goes in first, because `msg()` reads the language from `Label34`. `Y_Gaskon` thus
    // writes "3", runs through the list and adds message 50 after 49. Without a new round the game
    // goes on, and lines already in `Label33` or `Label36` keep the former language until they are
    // next set.
    c("Label34").caption = code;
    requestAll({"5", "11", "12", "13", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"});
    if (after31) msg(after31);
    requestAll({"43", "44", "49"});
    if (after49) msg(after49);
    if (newRound) ini();
}

void Ambrelo::hidePlayArea() {
    // The ranges stop short of `Image16`, `Label41` and `Label42`, which the pause and credits
    // screens use. Hiding `Label34` and `Label37` does not touch their captions, so language and
    // sound flag survive.
    for (int k = 1; k <= 15; ++k) c("Image" + std::to_string(k)).visible = false;
    for (int k = 1; k <= 38; ++k) c("Label" + std::to_string(k)).visible = false;
    c("Frame1").visible = false;
}

void Ambrelo::pause() {
    c("D_Dibab").visible = false;
    hidePlayArea();
    c("Timer1").setEnabled(false);
    c("K_Kuitaad").visible = false;
    form().window().backColor = kTeal;
    son(104);
    // Message 32 turns the caption of `N_Newez` into a way out; its click still runs `ini()`, so
    // play comes back as a new round, with the hidden menus shown again.
    requestAll({"32", "46", "45"});
    frame::Control& advert = c("Label42");
    advert.at(6240, 480, 2650, 4000).font(18, true).fore(kWhite).transparent().visible = true;
    frame::Control& help = c("Label41");
    help.at(240, 50, 10000, 1695).font(8, true).fore(kGreen).transparent().visible = true;
    c("Image16").at(240, 340, 5800, 4800).visible = true;
}

void Ambrelo::credits() {
    setVisible({"D_Dibab", "F_Fiskal"}, false);
    hidePlayArea();
    c("Timer1").setEnabled(false);
    c("K_Kuitaad").visible = false;
    form().window().backColor = kTeal;
    son(104);
    requestAll({"32", "48"});
    // The credits can be opened from the pause screen, whose help line and picture would otherwise
    // stay on view with the thanks.
    setVisible({"Label41", "Image16"}, false);
    frame::Control& thanks = c("Label42");
    thanks.at(480, 480, 8000, 4000).font(18, true).fore(kWhite).transparent().visible = true;
}

}  // namespace games
