// The window's events: start-up, the four story openers, the page controls,
// the end screen, the home button and the quit label.
#include "games/books/udravik/udravik.h"

#include <array>
#include <string>

#include "frame/colours.h"

namespace games {

namespace {

struct Story {
    const char* title;    // the title label that opens it
    const char* picture;  // the story picture that opens it
    std::uint32_t colour; // the window's back colour while it is open, &HBBGGRR
};
constexpr std::array<Story, 4> kStories{{
    {"Label22", "Image5", 0x400000},   // dark blue
    {"Label23", "Image9", 0x0040C0},   // orange brown
    {"Label24", "Image13", 0x00C0C0},  // olive
    {"Label25", "Image15", 0xC00000},  // blue
}};

using namespace frame::colour;
constexpr const char* kPageControls[] = {"Image3", "Image4", "Image11", "Image16"};

}  // namespace

Udravik::Udravik(frame::Platform& platform) : Program(udravikDesign(), platform), pages_(form()) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    for (int s = 1; s <= 4; ++s) {
        on(kStories[s - 1].title, frame::Event::Click, [this, s] { openStory(s, true); });
        // The picture of story 1 opens it as well, as its three siblings do.
        on(kStories[s - 1].picture, frame::Event::Click, [this, s] { openStory(s, false); });
    }
    on("Image3", frame::Event::Click, [this] { next(); });
    on("Image4", frame::Event::Click, [this] { previous(); });
    on("Image11", frame::Event::Click, [this] { replay(); });
    on("Image16", frame::Event::Click, [this] { home(); });
    on("Label26", frame::Event::Click, [this] { end(); });
}

void Udravik::Form_Load() {
    placeWindow();
    for (const char* name : {"Text2", "Label16", "Label20", "Label21"}) c(name).visible = false;
    c("Label21").caption = "1";
    c("Image11").visible = false;
    c("Image16").visible = false;
    var_environnement();
    for (const char* name : {"Image4", "Image3", "Image10"}) c(name).visible = false;
    ini();
    msg(49);
    for (const char* name : {"Label10", "Text1", "Image7"}) c(name).visible = false;
    son(51);
}

void Udravik::var_environnement() {
    c("Frame1").visible = false;
    c("Label1").caption = "1";
    placeWindow();
    pages_.set("0");
}

void Udravik::ini() {
    c("Label19").caption = "1";
    c("Label19").visible = false;
}

void Udravik::openStory(int story, bool byTitle) {
    if (c("Label21").caption == "1") {
        c("Label21").caption = "0";
        for (const char* name : {"Label17", "Image8", "Label20", "Image16"}) c(name).visible = false;
        for (const Story& s : kStories) {
            c(s.picture).visible = false;
            c(s.title).visible = false;
        }
        for (const char* name : {"Image10", "Image7", "Label10"}) c(name).visible = true;
        // Only a story picture leaves the quit label on the reader.
        if (byTitle) {
            c("Label26").visible = false;
            c("Image18").visible = false;
        }
    }
    c("Label16").caption = std::to_string(story);
    pages_.set("1");
    pajenn(c("Label16").caption, "1");
    for (const char* name : kPageControls) c(name).visible = true;
    form().window().backColor = kStories[story - 1].colour;
}

// Previous is not bounded below: pages before the first show nothing, and
// next climbs back through them one click at a time.
void Udravik::next() {
    pages_.stepEach(1);
    pajenn(c("Label16").caption, pages_.page());
}

void Udravik::previous() {
    pages_.stepEach(-1);
    pajenn(c("Label16").caption, pages_.page());
}

void Udravik::replay() {
    c("Text2").text = c("Text1").text;
    pajenn(c("Label16").caption, pages_.page());
}

void Udravik::achu() {
    for (const char* name : {"Image11", "Image4", "Image3", "Image7", "Image10", "Label10"}) c(name).visible = false;
    c("Label20").visible = true;
    c("Label20").at(2000, 2400, 7000, 1335);
}

void Udravik::home() {
    c("Label21").caption = "1";
    for (const char* name : {"Image11", "Image4", "Image3", "Image7", "Image10", "Image16", "Label10", "Label20"})
        c(name).visible = false;
    c("Label26").visible = true;
    c("Image18").visible = true;
    form().window().backColor = kBlack;
    c("Label17").visible = true;
    c("Image8").visible = true;
    for (const Story& s : kStories) {
        c(s.picture).visible = true;
        c(s.title).visible = true;
    }
    son(51);
}

frame::art::Painter Udravik::painter(std::string_view name) const {
    if (auto own = udravikPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
