/*
 * Builds the window's list of controls, which the program then finds by name to show, hide, move
 * or caption. The order of the push_back calls is the stacking order, topmost first, so moving a
 * call changes what covers what. Positions shared with the game logic come from layout.h, while
 * the small helpers above the list fix the common look of captions, victory texts and counters.
 * Invisible state labels and the timers close the list. Unstretched pictures are sized at 15 units
 * per pixel.
 */
#include "frame/colours.h"
#include "games/exercises/cavelmo/cavelmo.h"
#include "games/exercises/cavelmo/layout.h"

namespace games {

namespace {

using namespace frame::colour;
using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;

Control blueCaption(const char* name, const char* caption, int left, int top, int width, int height) {
    return label(name).withCaption(caption).at(left, top, width, height).fore(kBlue).font(12, true).align(2).transparent();
}

// Starts hidden and without text: maout() makes both of these labels visible and fills them
// through message 4.
Control victoryText(const char* name, int left, int top, int width) {
    return label(name).at(left, top, width, 1215).fore(kCyan).back(kBlue).font(24, true).align(2).hidden();
}

// The position is relative to the enclosing frame box: 120 plus a width of 1095 stays within the
// frame's 1335.
Control counter(const char* name, const char* frame, std::uint32_t colour) {
    return label(name).in(frame).withCaption("0").at(120, 360, 1095, 495).fore(colour).font(18, true).align(2).transparent();
}

}  // namespace

// The window as designed, in stacking order: the victory screen on top, the
// fish heap in front of the bear, captions over their pictures, the icy
// background under all.
frame::Design cavelmoDesign() {
    frame::Design d;
    auto& c = d.controls;
    c.push_back(victoryText("Label5", 1800, 120, 5535));
    c.push_back(victoryText("Label9", 1680, 5040, 5655));
    // 318 × 266 pixels at 15 units each give the 4770 × 3990 of the box.
    c.push_back(image("Image32").at(2040, 1200, 4770, 3990).showing(Picture::design("bear_head", 318, 266)).hidden());

    c.push_back(label("Label1").withCaption("Kuitaad").at(8040, 6600, 975, 375).fore(kRed).font(13.5).transparent());
    c.push_back(image("Image2").at(7560, 5760, 435, 1155).showing(Picture::design("arrows", 29, 77)));

    c.push_back(frame::frameBox("Frame1").withCaption("Taolioù-añsi").at(8040, 960, 1335, 1215).back(kWhite).fore(kBlue).font(8.25, true).bordered());
    c.push_back(counter("niv_taoloù", "Frame1", kBlue));
    c.push_back(frame::frameBox("Frame2").withCaption("Kont").at(8040, 2280, 1335, 1215).back(kBlue).fore(kWhite).font(8.25, true).bordered());
    c.push_back(counter("niv_kont", "Frame2", kWhite));
    // The fixed goal beside the running count: niv_kont reaches 20 on the tick that wins.
    c.push_back(label("Label10").in("Frame2").withCaption("20").at(840, 840, 375, 255).fore(kBlue).back(kGreen).font(8.25, true).align(2));

    // The latest fish lies on top of the heap.
    for (auto fish = cavelmo::kFish.rbegin(); fish != cavelmo::kFish.rend(); ++fish) {
        // The loop runs backwards, so rend() - 1 is kFish[0], Image9, which is 15 units lower than
        // the other nineteen.
        const int height = fish == cavelmo::kFish.rend() - 1 ? 480 : 495;
        // At 15 units per pixel the picture would take 1215 × 600, the size of Image11, so it has
        // to be stretched to fit this smaller box.
        c.push_back(image(fish->image).at(cavelmo::kFishStartLeft, cavelmo::kFishStartTop, 855, height)
                        .showing(Picture::design("fish", 81, 40)).stretched().hidden());
    }

    c.push_back(label("Label4").withCaption("Cavelmo").at(1800, 120, 5535, 615).fore(kNavy).font(24, true).align(2).transparent());
    // Shares its place with the waiting fish but is not one of kFish: it stays visible during play
    // and speaks sound 22.
    c.push_back(image("Image11").at(cavelmo::kFishStartLeft, cavelmo::kFishStartTop, 1215, 600).showing(Picture::design("fish", 81, 40)).stretched());
    c.push_back(blueCaption("Label8", "Ur pesk", 0, 840, 1215, 495));
    for (const auto& answer : cavelmo::kAnswers)
        c.push_back(image(answer.image).at(answer.left, answer.top, 2985, 1680).showing(Picture::design("yellow", 199, 112)));
    // Holds the target number. It has no caption until niver() draws one, and it comes before
    // Image3 so that the number lies on the floe.
    c.push_back(label("Label6").at(4080, 4920, 855, 975).fore(kBlue).font(48, true, "Arial").align(2).transparent());
    c.push_back(image("Image3").at(3600, 4680, 1815, 1575).showing(Picture::design("floe", 121, 105)).stretched());
    c.push_back(blueCaption("Label2", "An arzh gwenn", 0, 4560, 1215, 615));
    c.push_back(image("Image5").at(120, 4800, 3000, 2325).showing(Picture::design("bear", 200, 155)));
    // The later align(0) replaces the centring that blueCaption() sets.
    c.push_back(blueCaption("Label3", "An erew", 7800, 3840, 1095, 375).align(0));
    c.push_back(image("Image6").at(8160, 3960, 1080, 2010).showing(Picture::design("penguin", 72, 134)));
    // Comes after the penguin, whose lower end overlaps it from 5400 to 5970, so the bird stands
    // in front of the floe.
    c.push_back(image("Image4").at(6120, 5400, 3660, 1830).showing(Picture::design("wide_floe", 244, 122)));

    // Left over from the making of the game: hidden at start-up for good.
    c.push_back(label("Term_skramm").withCaption("Skramm 640 x 480").at(3600, 6720, 2415, 255).fore(kRed).transparent());
    // Nothing in the design hides these leftovers; Form_Load() does it by name, so removing one
    // here means removing its line there.
    c.push_back(label("Lab_timer").withCaption("0").at(120, 6840, 495, 255));
    c.push_back(label("Label7").withCaption("Label7").at(720, 6840, 495, 255));
    c.push_back(frame::button("Command1").withCaption("Command1").at(6120, 6600, 1215, 375));

    // Fills the whole window, so it must follow all the visible controls or it would cover them.
    c.push_back(image("Image1").at(0, 0, 10230, 7335).showing(Picture::design("ice", 682, 489)));

    for (const auto& answer : cavelmo::kAnswers) c.push_back(frame::stateLabel(answer.count, "0"));
    // These start empty. Form_Load() fills niv_coup and niv_yezh, answerClick() niv_compare, and
    // niver() nivson_niverenn.
    for (const char* state : {"niv_coup", "niv_compare", "nivson_niverenn", "niv_yezh"}) c.push_back(frame::stateLabel(state, ""));
    // Stopped until compare() accepts an answer; 5000 ms is the wait that the tests step through
    // as kWaitMs.
    c.push_back(frame::timer("Timer2", 5000).stopped());
    // Not stopped here, but Form_Load() disables it.
    c.push_back(frame::timer("Timer1", 1000));
    return d;
}

}  // namespace games
