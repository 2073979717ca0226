/*
 * Builds the window description that the Nuvarel constructor passes to its base class: title,
 * sheet and quit label, then one holder frame for the swatches and one for the sizes. The labels
 * in both frames are generated from the tables in choices.h, so a new table entry brings its own
 * control. The frame sizes are fixed numbers, though, and have to grow by hand with the tables.
 */
#include "games/exercises/nuvarel/choices.h"
#include "games/exercises/nuvarel/nuvarel.h"

namespace games {

namespace {
using namespace frame::colour;
using frame::label;

// Both frames are invisible holders: no border, no caption, the window's colour.
constexpr int kSwatchFrameLeft = 360, kSwatchFrameTop = 1200;
constexpr int kSizeFrameLeft = 2040, kSizeFrameTop = 5760;
}  // namespace

// The window as designed; positions in the frames are window positions less
// the frame's corner.
frame::Design nuvarelDesign() {
    frame::Design d;
    d.window.backColor = kMediumBlue;
    auto& c = d.controls;
    c.push_back(label("Label1").withCaption("Kuitaad").at(8400, 6600, 1095, 375).fore(kRed).font(13.5).align(2).transparent());
    c.push_back(frame::image("Image1").at(7920, 5760, 435, 1155).showing(frame::Picture::design("arrows", 29, 77)));
    c.push_back(label("Label2").withCaption("Nuvarel").at(1920, 120, 5775, 615).fore(kCyan).font(24).italic().align(2).transparent());
    c.push_back(frame::textBox("text1").at(1920, 840, 5775, 4575).multiline().maxLen(50));

    c.push_back(frame::frameBox("Frame1").at(kSwatchFrameLeft, kSwatchFrameTop, 1095, 3975).back(kMediumBlue));
    for (std::size_t i = 0; i < nuvarel::kSwatches.size(); ++i) {
        // Tops step by 480 from 1320: the eighth swatch stands at 4680, which is 3480 inside the
        // frame, and ends at 3855, leaving the same margin of 120 below it as above the first.
        const int top = 1320 + static_cast<int>(i) * 480;
        c.push_back(label(nuvarel::kSwatches[i].label)
                        .in("Frame1")
                        .at(480 - kSwatchFrameLeft, top - kSwatchFrameTop, 855, 375)
                        .back(nuvarel::kSwatches[i].colour));
    }

    c.push_back(frame::frameBox("Frame2").at(kSizeFrameLeft, kSizeFrameTop, 5415, 855).back(kMediumBlue));
    for (std::size_t i = 0; i < nuvarel::kSizes.size(); ++i) {
        const int left = 2160 + static_cast<int>(i) * 1080;
        // The last label is narrower to keep the right margin: it starts 4440 inside the frame and
        // ends at 5295, 120 short of the edge at 5415, which a width of 975 would touch.
        const int width = i + 1 == nuvarel::kSizes.size() ? 855 : 975;
        c.push_back(label(nuvarel::kSizes[i].label)
                        .in("Frame2")
                        .withCaption(nuvarel::kSizes[i].points)
                        .at(left - kSizeFrameLeft, 5880 - kSizeFrameTop, width, 615)
                        .fore(kBlue)
                        .back(kYellow)
                        .font(24, true)
                        .align(2));
    }
    return d;
}

}  // namespace games
