#include "launcher/halvarin/halvarin.h"

#include "frame/colours.h"
#include "launcher/halvarin/game_labels.h"
#include "launcher/halvarin/launch_table.h"
#include "launcher/halvarin/pages.h"

namespace launcher {

namespace {

using namespace frame::colour;
constexpr std::uint32_t kHighlight = 0xC000C0;

}  // namespace

Halvarin::Halvarin(frame::Platform& platform) : Program(halvarinDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Follenn_Load(); });
    on("Skritellig17", frame::Event::Click, [this] { page("1"); });
    on("Skritellig14", frame::Event::Click, [this] { page("2"); });
    on("Skritellig1", frame::Event::Click, [this] { page("3"); });
    on("Skritellig15", frame::Event::Click, [this] { page("4"); });
    on("Skritellig8", frame::Event::Click, [this] { trugarekaad(); });
    on("Skritellig2", frame::Event::Click, [this] { end(); });
    form().setQuitControl("Skritellig2");
    on("Skritellig5", frame::Event::Click, [this] { startIfAny(kReadMe); });
    on("Skritellig7", frame::Event::Click, [this] { startIfAny(kTitleProgram); });
    for (int k = 1; k <= kGameLabels; ++k) {
        on(gameLabel(k), frame::Event::MouseMove, [this, k] { highlight(k); });
        on(gameLabel(k), frame::Event::Click, [this, k] { launch(k); });
    }
}

frame::art::Painter Halvarin::painter(std::string_view name) const {
    if (auto own = halvarinPicture(name)) return own;
    return Program::painter(name);
}

void Halvarin::Follenn_Load() {
    placeWindow();
    for (int k = 1; k <= kGameLabels; ++k) c(gameLabel(k)).visible = false;
    c("Skeudenn7").visible = false;
    c("Skritellig16").visible = false;
    c("nivkel").caption = "1";
}

void Halvarin::page(std::string_view number) {
    const PageSetup& p = *pageSetup(number);
    c("Skeudenn7").visible = p.bonusPicture;
    c("Skritellig16").visible = false;
    if (p.homePictureTouched) c("Skeudenn5").visible = true;
    for (int k : p.shown) c(gameLabel(k)).visible = true;
    for (int k : p.hidden) c(gameLabel(k)).visible = false;
    for (int k : p.white) c(gameLabel(k)).foreColor = kWhite;
    for (int m : p.messages) msg(m);
    c(gameLabel(10)).visible = p.tenthShown;
    c("nivkel").caption = p.number;
}

void Halvarin::trugarekaad() {
    c("Skeudenn5").visible = false;
    c("Skeudenn7").visible = false;
    for (int k = 1; k <= kGameLabels; ++k) c(gameLabel(k)).visible = false;
    msg(74);
    c("Skritellig16").visible = true;
}

// The highlight stays when the pointer leaves: only another game label or a
// page set-up changes it.
void Halvarin::highlight(int label) {
    for (int k = 1; k <= kGameLabels; ++k) c(gameLabel(k)).foreColor = k == label ? kHighlight : kWhite;
}

void Halvarin::launch(int label) { startIfAny(programFor(label, c("nivkel").caption)); }

// A missing or unstartable program gives no feedback: the menu goes on.
void Halvarin::startIfAny(const char* program) {
    if (program) form().startProgram(program);
}

}  // namespace launcher
