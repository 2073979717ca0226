/*
 * Runs the read-me by turning clicks into changes of visibility and captions on a single window.
 * The open section is kept in niv_bir, the page counter in niv_fichenn and the number shown to the
 * reader in niv_fichenn2. Opening a section sets all three, the arrow buttons step the two
 * counters, and showPage then picks the drawing method from the section. Since msg and the page
 * methods read their input from these captions, the captions must be written before the call.
 */
#include "launcher/readme/readme.h"

#include "frame/colours.h"
#include "launcher/readme/pages.h"

namespace launcher {

namespace {

constexpr std::uint32_t kSectionColour = 0xFFFFC0, kHoverColour = frame::colour::kMagenta;
// These values are compared and looked up as text, so they must match the keys used by the page
// tables exactly.
constexpr const char* kFrench = "4";
constexpr const char* kHistory = "1";
constexpr const char* kActivities = "2";
constexpr const char* kProblems = "3";
constexpr int kClick = 1;

}  // namespace

// Edition holds bare pointers, so its strings must outlive the program; the derived classes pass
// literals.
ReadMe::ReadMe(frame::Platform& platform, Edition edition)
    : Program(readMeDesign(), platform), edition_(edition), pages_(activityMessages(edition.page13Title)) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    onWindow(frame::Event::MouseMove, [this] { hoverReset(); });
    // The label name is captured by value because the loop variable is gone when the handler runs.
    for (const char* section : {"Label6", "Label4", "Label7"})
        on(section, frame::Event::MouseMove, [this, section] { hover(section); });
    on("Label6", frame::Event::Click, [this] { openChronicle(kHistory); });
    on("Label7", frame::Event::Click, [this] { openChronicle(kProblems); });
    on("Label4", frame::Event::Click, [this] { openActivities(); });
    on("Image10", frame::Event::Click, [this] { nextPage(); });
    on("Image6", frame::Event::Click, [this] { previousPage(); });
    on("Image7", frame::Event::Click, [this] {
        son(kClick);
        ini();
    });
    on("Label16", frame::Event::Click, [this] { show({"Label18", "Label19", "Label20", "Label21"}); });
    // The online program is not part of the suite: when it is missing the
    // start fails and the read-me stays as it is.
    on("Image5", frame::Event::Click, [this] { form().startProgram("Ostrevin.exe"); });
    on("Label8", frame::Event::Click, [this] { end(); });
}

// The read-me's own pictures come first, so a name known to both would be drawn by readMePicture.
frame::art::Painter ReadMe::painter(std::string_view name) const {
    if (auto own = readMePicture(name)) return own;
    return Program::painter(name);
}

void ReadMe::Form_Load() {
    placeWindow();
    c("Frame4").at(120, 2100, 6612, 4575);
    c("Frame1").at(120, 460, 2652, 1335);
    c("Frame2").at(2880, 460, 3852, 1335);
    ini();
}

// The home screen. The open section and the section labels' colours are
// left as they were.
void ReadMe::ini() {
    hide({"niv_yezh", "niv_fichenn", "niv_fichenn2", "niv_bir"});
    hide({"Image7"});
    show({"Image3", "Label8", "Image5", "Label22", "Label18", "Label19", "Label20", "Label21"});
    hide({"Label3", "Label11", "Label14", "Label15", "Label13", "Label1", "Label2", "Label12", "Label9", "Label5",
          "Frame1", "Frame2", "Frame4", "Image1", "Image6", "Image10"});
    show({"Image4", "Label4", "Label6", "Label7", "Label16"});
    // The language and page must be set before msg() reads them; page "0" writes the headings.
    c("niv_yezh").caption = kFrench;
    c("niv_fichenn").caption = "0";
    c("niv_fichenn2").caption = "0";
    msg();
    skeud(0);
}

// The section is stored first because page_historique looks up its text by it.
void ReadMe::openChronicle(const char* section) {
    c("niv_bir").caption = section;
    hide({"Image3", "Label8", "Image4", "Label4", "Label6", "Label7", "Label11", "Image5", "Label22", "Label16",
          "Label18", "Label19", "Label20", "Label21"});
    show({"Image7", "Image6", "Image10"});
    c("Label3").caption = "";
    show({"Label3", "Label14", "Label15", "niv_fichenn2"});
    c("niv_fichenn").caption = "1";
    c("niv_fichenn2").caption = "1";
    son(kClick);
    page_historique();
}

// niv_fichenn2 is kept in step here but stays hidden, as ini left it: activities pages show no
// number.
void ReadMe::openActivities() {
    c("niv_bir").caption = kActivities;
    hide({"Image3", "Label8", "Image4", "Label6", "Label4", "Label7", "Image5", "Label22", "Label16", "Label18",
          "Label19", "Label20", "Label21"});
    show({"Label13", "Label1", "Label2", "Label9", "Label12", "Label5", "Image6", "Image7", "Image10", "Image1"});
    c("niv_fichenn").caption = "1";
    c("niv_fichenn2").caption = "1";
    skeud(activityPicture("1"));
    msg();
    son(kClick);
    show({"Frame1", "Frame2", "Frame4"});
}

// From the last page of the history or problems section (counter "0") the
// next page is page 1.
void ReadMe::nextPage() {
    son(kClick);
    auto& page = c("niv_fichenn");
    auto& shownPage = c("niv_fichenn2");
    if (page.caption == "0") {
        hide({"Label11"});
        show({"niv_fichenn2"});
    }
    // On the last history page the counters stand at "0" and "13". Copying the "0" across lets the
    // two steps below bring both to 1.
    if (shownPage.caption != page.caption) shownPage.caption = page.caption;
    frame::step(page, 1);
    frame::step(shownPage, 1);
    showPage();
}

// Previous on page 1 stays on page 1; from the last page (shown number one
// above the last) it goes to the page before the last.
void ReadMe::previousPage() {
    son(kClick);
    auto& page = c("niv_fichenn");
    auto& shownPage = c("niv_fichenn2");
    // Raising both counters to 2 lets the common step back land on page 1 again.
    if (page.caption == "1") {
        page.caption = "2";
        shownPage.caption = "2";
    }
    // The counters differ only on the last page of history or problems. With "0" and "13" the
    // shown number steps to 11, the page before page 12, and the counter is copied from it.
    if (shownPage.caption != page.caption) {
        hide({"Label11"});
        show({"niv_fichenn2"});
        frame::step(shownPage, -2);
        page.caption = shownPage.caption;
    } else {
        frame::step(page, -1);
        frame::step(shownPage, -1);
    }
    showPage();
}

void ReadMe::showPage() {
    const std::string& section = c("niv_bir").caption;
    if (section == kHistory || section == kProblems)
        page_historique();
    else if (section == kActivities)
        activite();
}

// Page 20 is page 1 again.
void ReadMe::activite() {
    // A reference to the live caption, so it changes as soon as the counter is written.
    const std::string& page = c("niv_fichenn").caption;
    if (page == "20") {
        skeud(activityPicture("1"));
        // Must come before msg(), which would otherwise look up page 20.
        c("niv_fichenn").caption = "1";
        msg();
        c("niv_fichenn2").caption = "1";
    } else if (const int picture = activityPicture(page)) {
        skeud(picture);
        msg();
    }
}

// The last page stays on screen with "dernière page" in place of its number;
// the counters then stand at "0" and one above the last page.
void ReadMe::page_historique() {
    const std::string& section = c("niv_bir").caption;
    const std::string& page = c("niv_fichenn").caption;
    const char* text = chroniclePage(section, page);
    // With no text for the page, the previous one stays on screen.
    if (!text) return;
    c("Label3").caption = text;
    const int last = chronicleLength(section);
    if (page != frame::numberText(last)) return;
    hide({"niv_fichenn2"});
    show({"Label11"});
    // The page reference follows this caption, so the comparison with the last page has to be
    // finished by now. For 12 pages the counters become "0" and "13", the unequal pair that
    // nextPage and previousPage recognise.
    c("niv_fichenn").caption = "0";
    c("niv_fichenn2").caption = frame::numberText(last + 1);
}

void ReadMe::hover(const char* label) { c(label).foreColor = kHoverColour; }

// Called for moves over the window itself, so a label stays magenta while the pointer crosses
// other controls.
void ReadMe::hoverReset() {
    for (const char* label : {"Label4", "Label6", "Label7"}) c(label).foreColor = kSectionColour;
}

void ReadMe::hide(std::initializer_list<const char*> names) {
    for (const char* name : names) c(name).visible = false;
}

void ReadMe::show(std::initializer_list<const char*> names) {
    for (const char* name : names) c(name).visible = true;
}

}  // namespace launcher
