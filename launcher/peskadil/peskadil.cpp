/*
 * Connects the window's events to its actions. Loading hides the computed values; a click on the
 * picture derives a path from the last drive entry, starts it and leaves the steps in hidden
 * labels, where the tests read them.
 */
#include "launcher/peskadil/peskadil.h"

#include "frame/state_text.h"

namespace launcher {

Peskadil::Peskadil(frame::Platform& platform) : Program(peskadilDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    on("Image5", frame::Event::Click, [this] { Image5_Click(); });
    on("Label1", frame::Event::Click, [this] { end(); });
}

frame::art::Painter Peskadil::painter(std::string_view name) const {
    // An empty painter counts as false, so names unknown here go on to the base class.
    if (auto own = peskadilPicture(name)) return own;
    return Program::painter(name);
}

// The window stays maximised where it opened: nothing is placed or sized.
void Peskadil::Form_Load() {
    for (const char* name : {"Label2", "Label12", "Label13", "Label16", "Label17", "Label14", "Label15", "Drive1"})
        c(name).visible = false;
}

void Peskadil::Image5_Click() {
    const auto& drives = c("Drive1").driveEntries;
    c("Label12").caption = frame::numberText(static_cast<double>(drives.size()));
    // back() needs at least one element, so an empty list gives an empty entry instead.
    const std::string last = drives.empty() ? std::string() : drives.back();
    c("Label13").caption = last;
    const std::size_t colon = last.find(':');
    // Counts from 1, with 0 for no colon: "f: [CDROM]" gives 2 and the drive "f:", "reseau" gives
    // 0 and an empty drive.
    const std::size_t position = colon == std::string::npos ? 0 : colon + 1;
    const std::string drive = last.substr(0, position);
    c("Label16").caption = drive;
    c("Label2").caption = frame::numberText(static_cast<double>(position));
    // Whatever goes wrong with the start is ignored; only the result is noted.
    const auto started = form().startProgram(drive + "\\Halvarin.exe");
    c("Label17").caption = started ? frame::numberText(static_cast<double>(*started)) : std::string();
}

}  // namespace launcher
