/*
 * Builds the look of the welcome window: bigOrange gives both labels their shared style, and
 * talvorenDesign places them on a maximised window.
 */
#include "frame/colours.h"
#include "frame/design.h"
#include "launcher/talvoren/talvoren.h"

namespace launcher {

namespace {
using namespace frame::colour;

frame::Control bigOrange(const char* name, const char* caption) {
    return frame::label(name).withCaption(caption).fore(kOrange).transparent().font(30);
}
}  // namespace

frame::Design talvorenDesign() {
    frame::Design d;
    // Red, green and blue are equal, so the byte order does not matter.
    d.window.backColor = 0xE0E0E0;
    d.window.maximised = true;
    d.controls.push_back(bigOrange("Label1", "ENVOE").at(5040, 4080, 2175, 615));
    d.controls.push_back(bigOrange("Label2", "EZVOE").at(8520, 4080, 2055, 735));
    return d;
}

}  // namespace launcher
