/*
 * Runs the crawl as a ring of four timers, of which the game keeps one on at a time: each tick
 * moves a caterpillar, and the tick that takes it out hands over to the next edge. The state lives
 * in label captions: Niv_viskoulenn holds whose turn it is, Niv_anim1 the phase of the frames, the
 * lineCounter labels the next line of each edge and niv_skeudenn the next photo. A catch stops the
 * ring and moves the turn on, and a click on the photo starts it again. Opening the quit overlay
 * stops it too, and closing the overlay begins again at the left edge.
 */
#include "games/toddler/selvaro3/selvaro3.h"

#include <string>

#include "frame/colours.h"
#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro3/caterpillars.h"

namespace games {

namespace {
using selvaro3::Edge;
using selvaro3::kEdges;

using namespace frame::colour;
const char* kOverlay[] = {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"};

int& along(frame::Control& image, const Edge& edge) { return edge.crawlsAlongLeft ? image.left : image.top; }
int& across(frame::Control& image, const Edge& edge) { return edge.crawlsAlongLeft ? image.top : image.left; }

// "1" to "4" as an index into the edges; -1 for any other text.
int edgeIndex(const std::string& text) { return frame::exactNumber(text, 4) - 1; }
}  // namespace

Selvaro3::Selvaro3(frame::Platform& platform) : Program(selvaro3Design(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    for (int e = 0; e < 4; ++e) {
        // e is captured by value because the handler runs long after the loop has ended.
        on(kEdges[e].timer, frame::Event::Timer, [this, e] { crawl(e); });
        // The handler is not told which frame was clicked; affiche goes by the turn in
        // Niv_viskoulenn.
        for (const char* frameName : kEdges[e].frames) on(frameName, frame::Event::Click, [this] { affiche(); });
    }
    on("Image1", frame::Event::Click, [this] { Image1_Click(); });
    toddler::wireQuitOverlay(form(), {"Lab_kuitaad", "Lab_taolenn1", "Lab_taolenn2", "Timer5"}, [this] { Kuitaad(); },
                             [this] { closeQuitOverlay(); });
}

void Selvaro3::Form_Load() {
    placeWindow();
    c("Lab_kuitaad").visible = true;
    c("skeu_kuitaad").visible = true;
    for (const char* name : kOverlay) c(name).visible = false;
    c("Timer5").setEnabled(false);
    for (const auto& edge : kEdges) c(edge.lineCounter).visible = false;
    for (const char* name : {"niv_skeudenn", "Niv_anim1", "Niv_viskoulenn"}) c(name).visible = false;
    startFromTheLeftEdge();
}

// The left caterpillar crawls from where it stands; photos and lines begin again.
void Selvaro3::startFromTheLeftEdge() {
    // All three frames of the left one show, one on top of another, until its first tick picks
    // one.
    for (int e = 0; e < 4; ++e)
        for (const char* frameName : kEdges[e].frames) c(frameName).visible = e == 0;
    // Only the top caterpillar is moved, from its design place at 0; the others stay where they
    // are until a hand-over.
    for (const char* frameName : kEdges[3].frames) c(frameName).top = -1500;
    for (const char* name : {"niv_skeudenn", "Niv_viskoulenn", "Niv_anim1"}) c(name).caption = "1";
    for (const auto& edge : kEdges) c(edge.lineCounter).caption = "1";
    for (int e = 0; e < 4; ++e) c(kEdges[e].timer).setEnabled(e == 0);
}

void Selvaro3::crawl(int e) {
    const Edge& edge = kEdges[e];
    // Hides the edge before this one, (e + 3) % 4, which may still be peeping in after its
    // hand-over: for e = 0 that is edge 3.
    for (const char* frameName : kEdges[(e + 3) % 4].frames) c(frameName).visible = false;
    // A copy, because the loop below rewrites the caption: read afresh there, "1" would run
    // through "2" and "3" back to "1" in a single tick.
    const std::string phase = c("Niv_anim1").caption;
    c("Niv_viskoulenn").caption = std::to_string(e + 1);
    for (const char* frameName : edge.frames) along(c(frameName), edge) += edge.step;
    // The three frames move together, so the third can stand for all of them.
    if (edge.crawledOut(along(c(edge.frames[2]), edge))) {
        c(edge.timer).setEnabled(false);
        for (const char* frameName : edge.frames) c(frameName).visible = false;
        // Must come before position(), which reads the turn to choose whose line to set.
        c("Niv_viskoulenn").caption = std::to_string((e + 1) % 4 + 1);
        position();
        c(kEdges[(e + 1) % 4].timer).setEnabled(true);
    }
    // Shown even after the hand-over: the caterpillar that finished peeps in
    // at its start place until the next one's first tick.
    for (int p = 0; p < 3; ++p) {
        if (phase != std::to_string(p + 1)) continue;
        const int shown = edge.frameOrder[p];
        for (int k = 0; k < 3; ++k) c(edge.frames[k]).visible = k + 1 == shown;
        c("Niv_anim1").caption = std::to_string((p + 1) % 3 + 1);
    }
}

void Selvaro3::position() {
    for (const auto& edge : kEdges)
        for (const char* frameName : edge.frames) c(frameName).visible = false;
    // Every caterpillar goes back to its start place, but only the one whose turn it is gets a new
    // line below.
    for (const auto& edge : kEdges)
        for (const char* frameName : edge.frames) along(c(frameName), edge) = edge.startPlace;
    const int e = edgeIndex(c("Niv_viskoulenn").caption);
    if (e < 0) return;
    const Edge& edge = kEdges[e];
    frame::Control& counter = c(edge.lineCounter);
    for (int row = 0; row < 6; ++row) {
        if (counter.caption != std::to_string(row + 1)) continue;
        for (const char* frameName : edge.frames) across(c(frameName), edge) = edge.lines[row];
        counter.caption = std::to_string((row + 1) % 6 + 1);
        // Leaving at the first match matters: the counter has just been moved on, and the next row
        // would match it again.
        return;
    }
}

// The catch: the crawl stops and the next photo fills the window.
void Selvaro3::affiche() {
    for (const auto& edge : kEdges) c(edge.timer).setEnabled(false);
    c("fond2").visible = false;
    for (const auto& edge : kEdges)
        for (const char* frameName : edge.frames) c(frameName).visible = false;
    c("Image1").visible = true;
    frame::Control& photo = c("niv_skeudenn");
    for (int n = 1; n <= 7; ++n) {
        if (photo.caption != std::to_string(n)) continue;
        skeud(n);
        photo.caption = n == 7 ? "1" : std::to_string(n + 1);
        // Without the break the raised number would match the next n, and one catch would load
        // several photos.
        break;
    }
    frame::Control& edge = c("Niv_viskoulenn");
    frame::step(edge);
    // The turn runs "1" to "4", so the step past "4" goes back to "1".
    if (edge.caption == "5") edge.caption = "1";
}

void Selvaro3::Image1_Click() {
    c("Image1").visible = false;
    // The catch has already moved the turn on, so this starts the next caterpillar, from where it
    // stands and without a new line.
    if (const int e = edgeIndex(c("Niv_viskoulenn").caption); e >= 0) c(kEdges[e].timer).setEnabled(true);
    c("fond2").visible = true;
}

void Selvaro3::Kuitaad() {
    for (const auto& edge : kEdges) c(edge.timer).setEnabled(false);
    c("Timer5").setEnabled(true);
    c("fond2").visible = false;
    for (const auto& edge : kEdges)
        for (const char* frameName : edge.frames) c(frameName).visible = false;
    // Closing the overlay does not bring the photo back, so a photo open at this point is gone for
    // good.
    c("Image1").visible = false;
    form().window().backColor = kNavy;
    for (const char* name : kOverlay) c(name).visible = true;
    c("Lab_kuitaad").visible = false;
    c("skeu_kuitaad").visible = false;
}

void Selvaro3::closeQuitOverlay() {
    for (const char* name : kOverlay) c(name).visible = false;
    c("Lab_kuitaad").visible = true;
    c("skeu_kuitaad").visible = true;
    // Stopped here for a close by click, or the time-out would come later and restart the crawl in
    // mid-game.
    c("Timer5").setEnabled(false);
    startFromTheLeftEdge();
    // fond2 stays hidden after the overlay; the window's green is the same colour and takes its
    // place.
    form().window().backColor = kDarkGreen;
}

frame::art::Painter Selvaro3::painter(std::string_view name) const {
    return toddler::designPainter(selvaro3Picture(name), name);
}

}  // namespace games
