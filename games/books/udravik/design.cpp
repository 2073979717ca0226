// The window as designed, front to back: the end-screen text and the quit
// label, the home screen, the page controls, the page, the hidden state and,
// behind everything, the parchment of the reader and the home painting.
#include <array>

#include "frame/colours.h"
#include "games/books/book_texts/book_texts.h"
#include "games/books/page_engine/page_engine.h"
#include "games/books/udravik/udravik.h"

namespace games {

namespace {

using frame::image;
using frame::label;
using frame::Picture;

using namespace frame::colour;

// One story's place on the home screen: the title label and the book picture it is written on.
// Only the position is kept for the picture, as the four books share one size.
struct StoryPlace {
    const char* title;
    int titleLeft, titleTop, titleWidth;
    const char* picture;
    int pictureLeft, pictureTop;
};
// Row order is story order, because the titles are taken from kStoryTitles by the same index. The
// first title starts 840 units right of its picture and 360 below its top, which is 56 and 24
// pixels, inside the oval that paintStoryBook draws.
constexpr std::array<StoryPlace, 4> kStoryPlaces{{
    {"Label22", 7560, 1320, 1095, "Image5", 6720, 960},
    {"Label23", 7680, 2520, 1095, "Image9", 6720, 2160},
    {"Label24", 7560, 3720, 1215, "Image13", 6720, 3360},
    {"Label25", 7680, 5040, 1215, "Image15", 6840, 4680},
}};

}  // namespace

frame::Design udravikDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kBlack;

    // The list runs front to back, so a control pushed earlier covers those pushed later where
    // they overlap.
    auto& c = d.controls;
    c.push_back(label("Label20").withCaption("Achu ...").at(120, 1920, 615, 735).fore(kWhite).font(72).italic().transparent());
    c.push_back(label("Label26").withCaption("Kuitaad").at(8280, 6720, 1095, 495).fore(kRed).font(13.5).align(2).transparent());
    c.push_back(image("Image18").at(7800, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));

    // The caption is a placeholder until message 49 puts the book's title here.
    c.push_back(label("Label17").withCaption("Label17").at(480, 840, 6015, 615).fore(kRed).font(24, true).align(2).transparent());
    for (std::size_t s = 0; s < kStoryPlaces.size(); ++s) {
        const StoryPlace& p = kStoryPlaces[s];
        c.push_back(label(p.title).withCaption(books::kStoryTitles[s]).at(p.titleLeft, p.titleTop, p.titleWidth, 495)
                        .fore(kWhite).align(2).transparent());
    }
    // These follow the titles so that each book lies behind its own lettering. Sizes count 15
    // units to a pixel: 148 by 64 pixels give 2220 by 960.
    for (const StoryPlace& p : kStoryPlaces)
        c.push_back(image(p.picture).at(p.pictureLeft, p.pictureTop, 2220, 960).showing(Picture::design("storyBook", 148, 64)));

    c.push_back(image("Image4").at(4080, 6480, 525, 330).showing(Picture::design("previousButton", 35, 22)));
    c.push_back(image("Image3").at(4800, 6480, 510, 330).showing(Picture::design("nextButton", 34, 22)));
    c.push_back(image("Image11").at(8160, 6000, 1200, 750).showing(Picture::design("loudspeaker", 80, 50)));
    c.push_back(image("Image16").at(240, 6240, 600, 600).showing(Picture::design("books", 40, 40)));
    c.push_back(label("Label10").at(960, 4920, 6975, 975).font(9.75, true).align(2).transparent());
    // No picture is set here, since pajenn() loads one for each page it shows; stretching fits it
    // to this box whatever the size of the file.
    c.push_back(image("Image7").at(2040, 1200, 4935, 3015).stretched().bordered());

    c.push_back(frame::stateLabel("Label16", "Label16"));
    c.push_back(frame::stateLabel("Label21", "Label21"));
    c.push_back(frame::stateLabel("Label19", "Label19"));
    // The returned vector lives until the loop ends, so its controls can be moved out one by one.
    for (auto& control : books::settingsFrame("paramètres développeur")) c.push_back(std::move(control));
    for (auto& box : books::pagePairBoxes()) c.push_back(std::move(box));

    // The parchment comes before the painting and so hides it while both are visible. It is drawn
    // at 400 by 315 pixels and stretched to 640 by 483, while the painting is shown at its own 640
    // by 480.
    c.push_back(image("Image10").at(0, 0, 9600, 7245).stretched().showing(Picture::design("parchment", 400, 315)));
    c.push_back(image("Image8").at(-120, 0, 9600, 7200).showing(Picture::design("painting", 640, 480)));
    return d;
}

}  // namespace games
