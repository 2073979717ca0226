// The window of Virnadel as designed, in stacking order (earlier controls lie
// on top): the quit label and its arrows, the victory texts and pictures, the
// shape above the creatures, the scallop above its sand.
#include "frame/colours.h"
#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::Picture;

using namespace frame::colour;

Control drawn(const char* name, const char* picture, int left, int top, int width, int height) {
    return image(name).at(left, top, width, height).showing(Picture::design(picture, width / 15, height / 15));
}

Control victoryText(const char* name, int top, int height) {
    return frame::label(name).withCaption(name).at(2040, top, 5415, height).fore(kBlue).back(kWhite)
        .font(13.5, true).align(2);
}

}  // namespace

frame::Design virnadelDesign() {
    frame::Design d;
    d.window.backColor = kBlack;
    d.window.foreColor = kWhite;

    auto& c = d.controls;
    c.push_back(frame::label("K_Kuitaad").withCaption("Kuitaad").at(8280, 6720, 975, 375).fore(kRed).transparent()
                    .font(13.5));
    c.push_back(drawn("Image1", "arrows", 7800, 5880, 435, 1155));
    c.push_back(victoryText("Label1", 5280, 615));
    c.push_back(victoryText("Label2", 5880, 975));
    c.push_back(drawn("Image7", "play-again", 3840, 3000, 1725, 1695));
    // Its picture is never seen: start-up loads the first shape before the window shows.
    c.push_back(image("Image5").at(0, 0, 1500, 1500));
    c.push_back(drawn("Image40", "treasure", 2880, 8280, 5385, 2985));
    c.push_back(drawn("Image41", "crossing", 120, 8160, 2670, 855));

    c.push_back(drawn("Image11", "fish", 6480, 4440, 2145, 675));
    c.push_back(drawn("Image4", "dolphin", 7200, 1440, 1215, 495));
    c.push_back(drawn("Image21", "starfish", 1680, 6360, 1035, 690).stretched());
    c.push_back(drawn("Image2", "diver", 0, 3480, 1950, 3840));
    c.push_back(drawn("Image35", "seaweed", 1920, 5520, 2670, 1770));
    c.push_back(drawn("Image16", "squid", 0, 1680, 1980, 1770));
    c.push_back(drawn("Image24", "octopus", 7320, 2760, 2040, 1410));
    c.push_back(drawn("Image28", "frogman", 1200, 0, 2640, 1500));
    c.push_back(drawn("Image6", "scallop", 5280, 5280, 1725, 1710));
    c.push_back(drawn("Image3", "sand", 4560, 6840, 4815, 450));

    for (const char* name : {"Nivson2", "niv_yezh", "niv_skeudenn", "niv_etap", "niv_anime", "niv_anime3", "niv_anime4",
                             "niv_anime5", "niv_anime7", "niv_anime8", "niv_anime9", "niv_anime12", "niv_anime15",
                             "niv_anime_categorie2"})
        c.push_back(frame::stateLabel(name, "1"));
    c.push_back(frame::stateLabel("niv_stumm", "0"));

    // In the order in which timers due together tick.
    const struct { const char* name; int ms; } timers[] = {
        {"Timer2", 5000}, {"Timer3", 200}, {"Timer4", 400},  {"Timer5", 200},  {"Timer6", 300},  {"Timer7", 200},
        {"Timer8", 200},  {"Timer9", 200}, {"Timer11", 200}, {"Timer12", 500}, {"Timer13", 600}, {"Timer14", 200},
        {"Timer15", 200}};
    for (const auto& t : timers) c.push_back(frame::timer(t.name, t.ms));
    return d;
}

}  // namespace games
