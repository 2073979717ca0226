// The window of Kestrove as designed, in stacking order (earlier controls lie
// on top): country labels, the reveal's pictures and the message lines, the
// answer zones, the world map, then the controls that overlap nothing.
#include "games/geography/kestrove/design.h"

#include "frame/colours.h"
#include "games/geography/kestrove/kestrove.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;
using frame::timer;
using namespace kestrove;
using namespace frame::colour;

// Country labels wait at this left with their quiz top and size until a layout moves them over a
// map.
constexpr int kOutside = 9720;  // left of controls designed beyond the window's right edge

// Overloads the table lookup of the same name: this one takes an entry and builds its control, the
// other takes a number and finds the entry.
Control countryLabel(const CountryLabel& entry) {
    // The exact complement of boldByLayout within the table; the two tests have to change
    // together.
    const bool designBold = entry.number == 31 || entry.number >= 165;
    Control c = label(labelName(entry.number))
                    .withCaption(entry.name)
                    .at(kOutside, entry.quizView.top, entry.quizView.width, entry.quizView.height)
                    .fore(0x0)
                    .back(kWhite)
                    .font(8.25, designBold);
    if (entry.number == 166 || entry.number == 167) c.align(1);
    return c;
}

// The program keeps counters and flags as label captions, read and compared as text, so the
// starting value is passed as a string.
Control hiddenState(const char* name, const char* caption, int top) {
    return frame::stateLabel(name, caption).at(kOutside, top, 495, 255);
}

}  // namespace

// Handlers find these controls by name, so a name changed here must change in the continent table
// and in the methods that use it. The order of the pushes matters as much as the places, since it
// decides which of two overlapping controls is hit.
frame::Design kestroveDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.caption = "Form1";
    d.window.backColor = kWhite;

    auto& c = d.controls;
    // Pushed first so that a country name receives its click and not the map under it.
    for (const auto& entry : countryLabels()) c.push_back(countryLabel(entry));

    // Above the maps, and the pictures above the message lines they appear on, so they take the clicks.
    c.push_back(image("Image12").at(1920, 1800, 615, 615).showing(Picture::design("retry", 41, 41)).stretched());
    c.push_back(image("Image17").at(4200, 2000, 615, 615).showing(Picture::design("timeout", 41, 41)).stretched());
    c.push_back(image("Image20").at(1820, 1700, 915, 815).stretched());
    // Designed low at top 7440; showLine brings it up to 1440 when an answer is wrong or time runs
    // out. It then spans 1440 to 2775, and the retry picture, from 1800 to 2415, lies inside it.
    c.push_back(label("Label28").at(1680, 7440, 6015, 1335).fore(kRed).back(kWhite).font(24, true).align(2).bordered());
    c.push_back(label("Label22").at(1680, 8880, 6015, 600).fore(kYellow).back(kBlue).font(18, true).align(2));
    c.push_back(image("Image16").at(7800, 540, 1965, 2295));
    // The six maps share one rectangle and cover each other, which is why reveal and openAtlas
    // hide the other five before showing theirs.
    for (const auto& facts : continents())
        c.push_back(image(facts.map).at(600, 50, 6500, 5640).showing(Picture::design(facts.mapPicture, kContinentMapWidth, kContinentMapHeight)).stretched());
    c.push_back(image("Image1").at(500, 500, 4000, 5000).stretched());
    c.push_back(label("Label27").at(7635, 120, 1965, 375).fore(kYellow).back(kBlue).font(12, true).align(2));
    c.push_back(image("Image11").at(7500, 3500, 1200, 1200).showing(Picture::design("next-arrow", 80, 80)).stretched());

    // The zones go in before the world map so that they lie over it and catch the click. Africa's
    // zone ends at 4815 and Asia's begins at 4800; where they overlap, Africa wins because it was
    // pushed first.
    for (const auto& facts : continents()) {
        const frame::Rect& r = facts.zoneRect;
        c.push_back(label(facts.zone).at(r.left, r.top, r.width, r.height).transparent());
    }
    c.push_back(image("Image3").at(600, 120, 8160, 5550).showing(Picture::design("world-map", kWorldMapWidth, kWorldMapHeight)).stretched().tip("Kartenn ar bed"));

    // The atlas icons, top to bottom: Africa, Asia, Oceania, Europe, South and North America.
    const struct { const char* name; const char* tip; } icons[] = {
        {"Image13", "Afrika"}, {"Image14", "Asia"}, {"Image15", "Osseania"},
        {"Image18", "Europa"}, {"Image21", "Amerika ar C'hreisteiz"}, {"Image22", "Amerika an Hanternos"}};
    // Tops run 480, 1080, 1680 and so on to 3480, leaving 150 twips between icons of 450. This
    // order is for the eye and differs from the draw order, which does not matter because the
    // wiring goes by name.
    int iconTop = 480;
    for (const auto& icon : icons) {
        c.push_back(image(icon.name).at(120, iconTop, 450, 450).showing(Picture::design("globe", 30, 30)).tip(icon.tip));
        iconTop += 600;
    }

    c.push_back(label("Label17").at(1440, 6120, 2415, 735).fore(kWhite).back(kTeal).font(13.5, true).align(2));
    c.push_back(frame::frameBox("Frame2").withCaption("Frame2").at(4080, 6120, 1935, 732).back(kWhite).fore(0x0).font(8.25, true).bordered());
    // Places inside a frame count from the frame's own corner, so this label fits the width of
    // 1935 with its right edge at 1815.
    c.push_back(label("Label25").in("Frame2").at(120, 240, 1695, 375).fore(kBlue).back(kWhite).font(13.5, true).align(2));
    c.push_back(frame::frameBox("Frame3").withCaption("Frame3").at(6120, 6120, 1815, 732).back(kWhite).fore(0x0).font(8.25, true).bordered());
    c.push_back(label("Label23").in("Frame3").at(120, 240, 615, 375).fore(kTeal).back(kWhite).font(13.5, true).align(2));
    c.push_back(label("Label24").in("Frame3").at(720, 240, 855, 375).fore(kTeal).back(kWhite).font(13.5, true));
    c.push_back(label("Label34").withCaption("Nevez").at(240, 5640, 975, 375).fore(kBlue).transparent().font(12, true));
    c.push_back(image("Image23").at(240, 6000, 900, 900).showing(Picture::design("dial", 60, 60)).tip("Newez"));
    c.push_back(label("Label33").withCaption("Kuitaad").at(8520, 6480, 1215, 375).fore(kRed).transparent().font(13.5));
    c.push_back(image("Image24").at(8040, 5640, 435, 1155).showing(Picture::design("arrows", 29, 77)));

    // Developer settings, hidden at start-up, and the other state labels.
    c.push_back(frame::frameBox("Frame1").withCaption("paramètres développeur").at(kOutside, 4000, 1935, 1500));
    c.push_back(frame::stateLabel("Label1", "1").in("Frame1").at(120, 240, 495, 255));
    c.push_back(frame::stateLabel("Label2", "1").in("Frame1").at(120, 600, 495, 255));
    // The answer lock: a zone click counts while it reads "0", and closeAnswers sets it to "1".
    c.push_back(frame::stateLabel("Label4", "0").in("Frame1").at(120, 960, 495, 255));
    c.push_back(hiddenState("Label5", "0", 7440));
    c.push_back(hiddenState("Label6", "10", 7800));
    c.push_back(hiddenState("Label13", "20", 8160));
    // The points, which erreur lowers by one and passes on to niv.
    c.push_back(hiddenState("Label26", "0", 8520));
    c.push_back(hiddenState("Label11", "0", 0));
    c.push_back(hiddenState("Label32", "1", 360));
    // Labels that every new game hides; Label9 takes a message.
    int top = 720;
    for (const char* name : {"Label7", "Label8", "Label9", "Label12", "Label29", "Label30"}) {
        c.push_back(hiddenState(name, name, top));
        top += 360;
    }

    // Drives the countdown. From 20, twenty ticks bring Label23 to "0" and the twenty-first
    // reports the time-out.
    c.push_back(timer("Timer1", 900));
    c.push_back(timer("Timer2", 640));
    c.push_back(timer("Timer3", 820));
    c.push_back(timer("Timer4", 1050));
    c.push_back(timer("Timer5", 1000));
    c.push_back(timer("Timer7", 6000));
    return d;
}

}  // namespace games
