/*
 * Describes the start window as data: colour and state first, then the controls, appended in order
 * and handed back by value. Two helpers give the contact lines and the developer labels their
 * shared looks. Control names are the link to Peskadil, which attaches its clicks and writes
 * captions by name, so a control renamed here must be renamed there too.
 */
#include "frame/colours.h"
#include "frame/design.h"
#include "launcher/peskadil/peskadil.h"

namespace launcher {

using frame::label;

namespace {
using namespace frame::colour;

frame::Control contactLine(const char* name, const char* text) {
    return label(name).withCaption(text).fore(kCyan).transparent().font(8.25, true);
}
// The developer's view of the drive computation, hidden at start.
frame::Control developerLabel(const char* name, const char* caption, int left, int top) {
    // The width is fixed at 1215 and the callers step left by 1320 (120, 1440, 2760), so
    // neighbours keep a gap of 105.
    return label(name).withCaption(caption).at(left, top, 1215, 255).fore(0xFFFFFF).transparent();
}
}  // namespace

frame::Design peskadilDesign() {
    frame::Design d;
    d.window.backColor = 0x800000;
    d.window.maximised = true;
    // Control units are 15 to a picture pixel: 400 × 15 = 6000 and 312 × 15 = 4680. The name must
    // match the one peskadilPicture tests for.
    d.controls.push_back(frame::image("Image5").at(960, 480, 6000, 4680).showing(frame::Picture::design("hand", 400, 312)));
    d.controls.push_back(label("Label18").withCaption("Sikour").at(960, 5280, 1095, 495)
                             .fore(0xC0E0FF).transparent().font(13.5, true));
    // Contact lines: filled in by whoever distributes the suite.
    d.controls.push_back(contactLine("Label9", "Postel : skoazell@example.org").at(2040, 5280, 2655, 375));
    d.controls.push_back(contactLine("Label10", "Pgz : 00 00 00 00 00").at(2040, 5760, 2535, 255));
    d.controls.push_back(contactLine("Label11", "Chomlec'h : 1 straed ar Skol, 00000 Kêr").at(2040, 6000, 3375, 255));
    // peskadilPicture does not know "arrows", so this lookup goes on to Program::painter.
    d.controls.push_back(frame::image("Image4").at(7680, 5520, 435, 1155).showing(frame::Picture::design("arrows", 29, 77)));
    d.controls.push_back(label("Label1").withCaption("kuitaad").at(7920, 6360, 1335, 495)
                             .fore(0xFF).transparent().font(13.5).align(2));
    d.controls.push_back(frame::driveList("Drive1").at(6600, 6720, 2055, 315));
    d.controls.push_back(developerLabel("Label15", "nbre de L", 120, 6480));
    d.controls.push_back(developerLabel("Label12", "Label12", 1440, 6480));
    d.controls.push_back(developerLabel("Label14", "Lecteur", 120, 6840));
    d.controls.push_back(developerLabel("Label13", "Label13", 1440, 6840));
    d.controls.push_back(developerLabel("Label16", "Label16", 2760, 6840));
    d.controls.push_back(developerLabel("Label2", "Label2", 4080, 6840));
    d.controls.push_back(developerLabel("Label17", "Label17", 5400, 6840));
    return d;
}

}  // namespace launcher
