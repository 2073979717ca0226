/*
 * Wires the grid-search window to its handlers and lays out a fresh round. The constructor ties
 * the load event, the cell clicks, the timer and the menu to methods. Loading then puts the
 * language into `Label34` and the sound flag into `Label37`, asks for the menu texts and ends in
 * `ini()`, which later rounds enter directly. State lives in control captions, so those two labels
 * must be set before the first message or sound is requested.
 */
#include "games/gridsearch/ambrelo/ambrelo.h"

#include "frame/colours.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {
using frame::colour::kCyan;
using frame::colour::kWhite;
using frame::colour::kYellow;

// The miss code of each cell, in label order: 2 to 9 round and round, but
// `Label29` gives 6 and `Label31` 9.
constexpr int kMissCodes[25] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 6, 9};

// `Y_Brezhoneg` is absent because Breton stays on offer in each edition; `Form_Load()` hides these
// six, then shows the one the edition names, if it names one.
constexpr const char* kLanguageEntries[] = {"Y_saosneg", "y_galleg", "Y_tahitianeg", "Y_Nederlandeg", "Y_Gaskon", "Y_Piemonteg"};
}  // namespace

Ambrelo::Ambrelo(frame::Platform& platform, const Edition& edition) : Program(ambreloDesign(), platform), edition_(edition) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    const auto& cells = gridsearch::cellNames();
    // Name and miss code are captured by value, since `i` is gone when a click comes; `kMissCodes`
    // is indexed in step with the cell names, so the two orders must agree.
    for (std::size_t i = 0; i < cells.size(); ++i)
        on(cells[i], frame::Event::Click, [this, cell = cells[i], code = kMissCodes[i]] { cellClick(cell, code); });
    on("Timer1", frame::Event::Timer, [this] { rabbitStep(); });
    wireMenus();
}

frame::art::Painter Ambrelo::painter(std::string_view name) const {
    if (auto own = ambreloPicture(name)) return own;
    return Program::painter(name);
}

void Ambrelo::requestAll(std::initializer_list<const char*> numbers) {
    for (const char* number : numbers) msg(number);
}

void Ambrelo::setVisible(std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) c(name).visible = visible;
}

void Ambrelo::Form_Load() {
    setVisible({"Image16", "Label42", "Label41"}, false);
    c("Y_Yezh").visible = true;
    for (const char* entry : kLanguageEntries) c(entry).visible = false;
    if (edition_.languageEntry) c(edition_.languageEntry).visible = true;
    setVisible({"C_wir", "C_hoarier"}, false);
    placeWindow();
    c("Label34").caption = edition_.language;
    c("Label34").visible = false;
    c("Label37").caption = "1";
    c("Label37").visible = false;
    requestAll({"5", "11", "12", "13", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "43",
                "44", "49"});
    // Comes last: message 32 above leaves its text on `N_Newez`, and message 19 in `ini()` puts
    // the new-round caption back.
    ini();
}

void Ambrelo::ini() {
    setVisible({"Label42", "Label41", "Image16"}, false);
    msg("19");
    setVisible({"D_Dibab", "F_Fiskal", "K_Kuitaad"}, true);
    frame::Control& band = c("Label30");
    band.at(0, 0, 9615, 1575);
    band.caption.clear();
    band.visible = true;
    // The rabbit fits inside the band: it ends at 120 + 1335 = 1455, and the band is 1575 high.
    c("Image15").at(0, 120, 975, 1335).visible = true;
    c("Frame1").visible = true;
    msg("13");
    msg("12");
    gridsearch::restyle(c("Label38"), 6800, 2350, 560, 600, 24, kYellow);
    gridsearch::restyle(c("Label5"), 6700, 1800, 3000, 375, 12, kWhite);
    msg("11");
    gridsearch::restyle(c("Label32"), 240, 1680, 3255, 975, 18, kWhite);
    msg("5");
    gridsearch::restyle(c("Label33"), 240, 2760, 3630, 1335, 18, kCyan);
    c("Label33").caption.clear();
    son(102);
    setVisible({"Image13", "Image14"}, false);
    c("Image13").at(6720, 3120, 1335, 975);
    c("Image14").at(4080, 2160, 2415, 1815);
    setVisible({"Text1", "Image1", "Image2", "Image3", "Image4", "Label1", "Label2", "Label3", "Label4"}, false);
    gridsearch::resetCells(form());
    c("Label5").visible = true;
    // The eight animals are stacked on one spot, the same as the small ram's, so showing one of
    // them needs no move.
    for (int k = 5; k <= 12; ++k) c("Image" + std::to_string(k)).at(6720, 3120, 1335, 975).visible = false;
    c("Label36").caption.clear();
    setVisible({"Label32", "Label33", "Label35", "Label36", "Label38"}, true);
    c("Text1").text = "0";
    c("Label38").caption = "0";
    gridsearch::niv(form(), "0", frame::numberWords::breton);
    gridsearch::emplacement(form());
    c("Timer1").setEnabled(true);
}

}  // namespace games
