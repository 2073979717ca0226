/*
 * Describes the read-me's window as one flat list of controls, with the home screen, the history
 * and problems pages and the activities pages all in it together. Small helpers set the look a
 * group shares, and later calls in a chain replace what they set. The screens overlap, and ReadMe
 * switches between them through visibility and captions, finding controls by the names given here,
 * so a renamed control must be renamed in readme.cpp and media.cpp as well.
 */
#include "frame/colours.h"
#include "frame/design.h"
#include "launcher/readme/readme.h"

namespace launcher {

using frame::frameBox;
using frame::image;
using frame::label;
using frame::Picture;

namespace {

using namespace frame::colour;
// Blue is in the high byte and red in the low one: 0x400000 is a dark blue, and the plain 0xFF
// given to Label8 below is red.
constexpr std::uint32_t kDarkBlue = 0x400000, kPale = 0xFFFFC0;

// The window's font, which every control keeps unless another is named.
frame::Control windowLabel(const char* name) { return label(name).withCaption(name).font(8.25, true); }

frame::Control sectionLabel(const char* name, const char* caption, int top, int height) {
    return windowLabel(name).withCaption(caption).at(480, top, 2895, height).fore(kPale).back(kDarkBlue).font(24, true);
}

frame::Control contactLine(const char* name, const char* text, int top, int width) {
    return windowLabel(name).withCaption(text).at(2760, top, width, 255).fore(kPale).transparent();
}

// The control measures 15 units per picture pixel, 49 × 15 = 735 and 33 × 15 = 495, so stretching
// does not distort the picture. Keep that ratio when changing either size.
frame::Control navigation(const char* name, const char* painter, int left, int top) {
    return image(name).at(left, top, 735, 495).stretched().showing(Picture::design(painter, 49, 33));
}

frame::Control pageFrame(const char* name, std::uint32_t back) {
    return frameBox(name).withCaption(name).back(back).fore(kWhite).font(8.25, true).bordered();
}

}  // namespace

frame::Design readMeDesign() {
    frame::Design d;
    d.window.backColor = kDarkBlue;
    d.window.maximised = true;

    // Home screen.
    d.controls.push_back(sectionLabel("Label6", "Historique", 1320, 495));
    d.controls.push_back(sectionLabel("Label4", "Activités", 2040, 495));
    d.controls.push_back(sectionLabel("Label7", "Problèmes ?", 2760, 615));
    d.controls.push_back(windowLabel("Label16").withCaption("Support technique").at(240, 4080, 4215, 495)
                             .fore(kYellow).back(kDarkBlue).font(24, true));
    // Whoever distributes the suite writes its own contact here.
    d.controls.push_back(contactLine("Label18", "Nom du contact", 5400, 1575));
    d.controls.push_back(contactLine("Label20", "Adresse postale du contact", 5760, 3855));
    d.controls.push_back(contactLine("Label19", "00 00 00 00 00", 6000, 1695));
    d.controls.push_back(contactLine("Label21", "contact@example.org", 6360, 2055));
    d.controls.push_back(contactLine("Label22", "http://www.example.org", 6600, 3855));
    d.controls.push_back(windowLabel("Label8").withCaption("Retour").at(8280, 6600, 1095, 375).fore(0xFF)
                             .transparent().font(13.5));

    // History and problems sections.
    d.controls.push_back(windowLabel("Label3").at(240, 840, 6615, 5055).fore(kWhite).back(kNavy).font(12, true));
    // Label15 and Label14 are bare strips that give Label3 a margin: this one ends at 120 + 6735 =
    // 6855, the same right edge as Label3's 240 + 6615. Without the empty caption they would show
    // their own names.
    d.controls.push_back(windowLabel("Label15").withCaption("").at(120, 720, 6735, 135).back(kNavy));
    d.controls.push_back(windowLabel("Label14").withCaption("").at(120, 840, 135, 5055).back(kNavy));
    d.controls.push_back(windowLabel("niv_fichenn2").withCaption("0").at(7560, 1920, 1095, 615).fore(kCyan).back(kBlue)
                             .font(24, true).align(2));
    // Shares its place with niv_fichenn2, so the paging code shows one and hides the other.
    d.controls.push_back(windowLabel("Label11").withCaption("dernière page").at(7560, 1920, 1575, 615).fore(kPale)
                             .back(kBlue).font(8.25, true).italic().align(2));

    // Activities section.
    d.controls.push_back(windowLabel("Label12").at(6960, 2880, 2415, 975).fore(kCyan).transparent().font(13.5, true)
                             .align(2));
    d.controls.push_back(windowLabel("Label1").in("Frame1").at(120, 360, 2415, 855).fore(kYellow).transparent()
                             .align(2));
    d.controls.push_back(windowLabel("Label2").in("Frame2").at(120, 360, 3375, 615).fore(kYellow).transparent()
                             .align(2));
    d.controls.push_back(windowLabel("Label13").in("Frame4").at(2760, 240, 6690, 375).fore(0xFF00FF).transparent()
                             .font(12, true));
    d.controls.push_back(windowLabel("Label9").in("Frame4").at(240, 720, 6135, 1335).fore(kYellow).transparent());
    d.controls.push_back(windowLabel("Label5").in("Frame4").at(240, 2520, 6255, 2295).fore(kYellow).transparent());
    // Form_Load sets the same positions for the three frames again, so a change made only here is
    // overwritten at start-up.
    d.controls.push_back(pageFrame("Frame1", kBlue).at(120, 460, 2652, 1335));
    d.controls.push_back(pageFrame("Frame2", kBlue).at(2880, 460, 3852, 1335));
    d.controls.push_back(pageFrame("Frame4", kNavy).at(120, 2100, 6612, 4575));

    // These captions hold the program's state as text: page counter, open section and language
    // key. ReadMe::ini resets the first and the last but not niv_bir, whose "1" therefore stands
    // until a section is opened.
    d.controls.push_back(frame::stateLabel("niv_fichenn", "0"));
    d.controls.push_back(frame::stateLabel("niv_bir", "1"));
    d.controls.push_back(frame::stateLabel("niv_yezh", "4"));

    // Pictures.
    d.controls.push_back(navigation("Image10", "stone arrow right", 8280, 4800));
    d.controls.push_back(navigation("Image6", "stone arrow left", 7440, 4800));
    d.controls.push_back(navigation("Image7", "stone tablet", 7920, 3960).tip("Sommaire"));
    d.controls.push_back(image("Image1").at(6840, 480, 2535, 2295).stretched());
    d.controls.push_back(image("Image5").at(720, 5520, 1500, 1125).tip("TALVOREN ENLINENN")
                             .showing(Picture::design("letter box", 100, 75)));
    // readMePicture does not know "arrows", so ReadMe::painter passes this name on to
    // Program::painter.
    d.controls.push_back(image("Image3").at(7800, 5760, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    d.controls.push_back(image("Image4").at(4800, 120, 3825, 5145));
    return d;
}

}  // namespace launcher
