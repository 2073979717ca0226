#include "frame/colours.h"
#include "frame/design.h"
#include "launcher/halvarin/game_labels.h"
#include "launcher/halvarin/halvarin.h"

namespace launcher {

using frame::image;
using frame::label;
using frame::Picture;

namespace {

using namespace frame::colour;

frame::Control pageLabel(const char* name, const char* caption, int left, int width) {
    return label(name).withCaption(caption).at(left, 840, width, 255).fore(kLightGreen).transparent().font(12, true);
}

}  // namespace

frame::Design halvarinDesign() {
    frame::Design d;
    d.window.name = "Follenn";
    d.window.backColor = 0x800000;

    constexpr int gameWidths[kGameLabels] = {3015, 1935, 2415, 2295, 2535, 2175, 2295, 2175, 2175, 2415};
    for (int k = 1; k <= kGameLabels; ++k)
        d.controls.push_back(label(gameLabel(k)).withCaption(gameLabel(k))
                                 .at(360, 1440 + 360 * (k - 1), gameWidths[k - 1], 255)
                                 .fore(kWhite).transparent().font(9.75, true));

    d.controls.push_back(label("Skritellig7").withCaption("TALVOREN").at(360, 480, 2295, 615)
                             .fore(kYellow).transparent().font(24, true));
    d.controls.push_back(pageLabel("Skritellig17", "Kelc'hiad 1", 2880, 1455));
    d.controls.push_back(pageLabel("Skritellig14", "Kelc'hiad 2", 4680, 1455));
    d.controls.push_back(pageLabel("Skritellig15", "Kelc'hiad 3", 6360, 1335));
    d.controls.push_back(label("Skritellig1").withCaption("BONUZIOÙ").at(360, 6120, 1695, 375)
                             .fore(kRed).back(0xC0C0FF).font(13.5, true).align(2));
    d.controls.push_back(label("Skritellig8").withCaption("Trugarekaad").at(240, 5160, 1695, 375)
                             .fore(kYellow).transparent().font(12, true).italic());
    d.controls.push_back(label("Skritellig5").withCaption("Lisez-moi").at(360, 5640, 1455, 255)
                             .fore(kYellow).transparent().font(12, true));
    d.controls.push_back(label("Skritellig2").withCaption("Kuitaad").at(8160, 6720, 1095, 375)
                             .fore(kRed).transparent().font(13.5));
    d.controls.push_back(label("Skritellig16").withCaption("Skritellig16").at(1920, 1680, 6375, 2775)
                             .fore(0xFF0000).transparent().font(13.5, true).align(2));
    d.controls.push_back(frame::stateLabel("nivkel", "nivkel"));

    d.controls.push_back(image("Skeudenn1").at(7680, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    d.controls.push_back(image("Skeudenn7").at(2880, 1200, 4800, 4095).stretched()
                             .showing(Picture::design("carrot", 368, 393)));
    d.controls.push_back(image("Skeudenn5").at(2880, 1200, 4785, 4035).stretched()
                             .showing(Picture::design("pupils", 319, 240)));
    d.controls.push_back(image("Skeudenn6").at(0, 0, 9600, 7200).showing(Picture::design("rings", 640, 480)));
    return d;
}

}  // namespace launcher
