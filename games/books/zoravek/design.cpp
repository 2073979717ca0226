// The window as designed, front to back: the zoom button and its caption,
// the page view, the zoomed picture, the page picture, the slideshow and the
// map icon, the main menu, the hidden state and, behind everything, the
// decorative bands.
#include <array>
#include <string>

#include "frame/colours.h"
#include "games/books/page_engine/page_engine.h"
#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {

using frame::image;
using frame::label;
using frame::Picture;

using namespace frame::colour;

// Builds the window's start state as one list of controls, whose order is also their stacking
// order, so moving a `push_back` changes what covers what. Small helpers and tables supply the
// repeated arrows, links, chapters and bands. The book's event code finds controls by the names
// given here and then shows, hides or recolours them, so a name has to change in both places.
// Pictures drawn at their own size take 15 units a pixel.
frame::Control pageArrow(const char* name, int left, Picture picture) {
    return image(name).at(left, 5040, 735, 495).stretched().showing(std::move(picture));
}

// The light green is the colour `linkHover` gives to links that are not under the pointer, so a
// link looks the same before and after the first hover.
frame::Control link(const char* name, int top) {
    return label(name).withCaption(name).at(1920, top, 2895, 255).back(kOrange).fore(kLightGreen).font(9.75, true).underline();
}

// `top` belongs to the plate; the label is set 360 units below it, so chapter 1's label is at 1680
// + 360 = 2040.
struct Chapter {
    const char* label;
    int labelLeft, labelWidth;
    const char* caption;  // the working caption the start-up replaces
    const char* plate;
    int top;
};
// The plates are 990 tall but 960 apart, so each one covers the top 30 units of the next. The
// mixed case of the plate names matches the names `openChapter` uses.
constexpr std::array<Chapter, 4> kChapters{{
    {"Lab_talbenn_1", 360, 3015, "Montagnes", "talbenn_1", 1680},
    {"Lab_talbenn_2", 360, 2895, "Leh", "Talbenn_2", 2640},
    {"Lab_talbenn_3", 480, 2895, "Vie quotidienne", "Talbenn_3", 3600},
    {"Lab_talbenn_4", 360, 3015, "Culture", "Talbenn_4", 4560},
}};

struct Band {
    const char* name;
    int left, top;
};
// Every band is 600 tall, so neighbours overlap and the earlier row lies in front: Image8 covers
// the first 360 units of Image26, which starts at 240.
constexpr Band kBands[] = {{"Image8", 0, 0},   {"Image26", 0, 240},  {"Image27", 0, 720}, {"Image28", 240, 720},
                           {"Image24", 0, 960}, {"Image29", 0, 5640}, {"Image5", 0, 6000}, {"Image6", 0, 6600}};

// The page indicator, never shown in this book, at the window's top right
// edge and beyond it.
constexpr std::array<const char*, 6> kPageIndicator{"msg7", "Niver_ar_skeudenn", "Label14", "Niver_ar_skeudennow", "Label19", "Label21"};

}  // namespace

frame::Design zoravekDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kBlack;

    auto& c = d.controls;
    c.push_back(label("Label5").withCaption("Brasaad").at(8040, 5760, 1215, 255).fore(kYellow).font(9.75, true).transparent());
    c.push_back(image("Image3").at(8040, 6000, 1125, 1125).showing(Picture::design("filmReel", 75, 75)));

    c.push_back(label("Titl_an_destenn").at(5760, 1680, 3375, 375).fore(kOrange).font(12, true).transparent());
    c.push_back(label("Testenn").at(5760, 2280, 3375, 2295).fore(kYellow).font(9.75, true).transparent());
    c.push_back(link("Label9", 5880));
    c.push_back(link("Label10", 6240));
    c.push_back(link("Label13", 6600));
    c.push_back(pageArrow("arlun_2", 5880, Picture::design("contentsTile", 49, 34)));
    c.push_back(pageArrow("arlun_3", 6960, Picture::design("arrowLeft", 68, 55)));
    c.push_back(pageArrow("arlun_4", 7680, Picture::design("arrowRight", 68, 55)));
    c.push_back(image("arlun_1").at(5160, 5040, 735, 495).stretched().hidden());
    c.push_back(label("Label23").at(0, 6600, 3375, 255).transparent());

    // It has the same size as Image7 but comes before it, so it lies in front wherever the two
    // overlap. Its size is that of its picture: 337 × 15 = 5055 and 257 × 15 = 3855.
    c.push_back(image("Image2").at(0, 0, 5055, 3855).showing(Picture::design("zoomStandIn", 337, 257)));
    c.push_back(image("Image7").at(360, 1680, 5055, 3855).stretched().bordered());
    // Counting down puts frame 5 in front and frame 1 at the back of the five, which share one
    // place.
    for (int k = 5; k >= 1; --k) {
        const std::string n = std::to_string(k);
        c.push_back(image("Imaj_anim" + n).at(4080, 1680, 5100, 3825).showing(Picture::design("streetFrame" + n, 340, 255)));
    }
    c.push_back(image("Image22").at(5880, 5760, 1125, 1125).showing(Picture::design("compassRose", 75, 75)));

    // The title comes before the banner so that it is drawn over it; being transparent, it lets
    // the banner show through.
    c.push_back(label("Lab_titl").withCaption("ZORAVEK").at(1320, 360, 5655, 615).fore(kOrange).font(24, true).align(2).transparent());
    c.push_back(image("Image1").at(0, 0, 9375, 1320).stretched().showing(Picture::design("banner", 625, 88)));
    for (const Chapter& ch : kChapters)
        c.push_back(label(ch.label).withCaption(ch.caption).at(ch.labelLeft, ch.top + 360, ch.labelWidth, 255)
                        .fore(kLightGreen).font(9.75, true).align(2).transparent());
    for (const Chapter& ch : kChapters)
        c.push_back(image(ch.plate).at(0, ch.top, 3390, 990).showing(Picture::design("chapterPlate", 226, 66)));
    c.push_back(label("Label26").withCaption("Kuitaad").at(8400, 6720, 1095, 375).fore(kRed).font(13.5).align(2).transparent());
    c.push_back(image("Image18").at(8040, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));

    // These captions hold the book's state as text. While `niv_menu` is "0", `openLink` finds no
    // chapter and opens no page; `openChapter` writes 1 to 4 there.
    c.push_back(frame::stateLabel("niv_anim1", "1"));
    c.push_back(frame::stateLabel("niv_sous_menu", "0"));
    c.push_back(frame::stateLabel("niv_menu", "0"));
    c.push_back(frame::stateLabel("etat_zoom", "0"));
    for (const char* name : {"Lab_testenn", "Label17", "Label18", "Label22"}) c.push_back(label(name).at(9720, 4800, 1215, 255).hidden());
    // Index 2 is Label14, which gets the slash; the others carry their own names. The step of 600
    // leaves 45 units between labels 555 wide.
    for (std::size_t i = 0; i < kPageIndicator.size(); ++i)
        c.push_back(label(kPageIndicator[i]).withCaption(i == 2 ? "/" : kPageIndicator[i]).at(9000 + 600 * static_cast<int>(i), 0, 555, 255));
    // The loop variable is a plain reference, not const, so each control is really moved into the
    // list and not copied.
    for (auto& control : books::settingsFrame("Parametroù ar program")) c.push_back(std::move(control));
    for (auto& box : books::pagePairBoxes()) c.push_back(std::move(box));
    // `openChapter` switches this timer off when it hides the slideshow frames.
    c.push_back(frame::timer("Timer1", 1000));

    // The bands go in last to stay behind everything; a control added after this loop would be
    // hidden wherever a band covers it.
    for (const Band& band : kBands)
        c.push_back(image(band.name).at(band.left, band.top, 15330, 600).showing(Picture::design("band", 1022, 40)));
    return d;
}

}  // namespace games
