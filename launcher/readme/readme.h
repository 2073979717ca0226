// The teachers' read-me: a home screen and three sections read page by page
// (history, one page per activity, known problems). Both editions run this
// one program; they differ only in what `Edition` holds.
#pragma once

#include <string>

#include "frame/program.h"

namespace launcher {

struct Edition {
    const char* page13Title;  // title of the thirteenth activities page
    const char* version;      // file and product version of the edition
};

frame::Design readMeDesign();
// The pictures stored with the design: "stone arrow right", "stone arrow
// left" and "stone tablet" (49 × 33), and "letter box" (100 × 75).
frame::art::Painter readMePicture(std::string_view name);

class ReadMe : public frame::Program {
public:
    ReadMe(frame::Platform& platform, Edition edition);
    frame::art::Painter painter(std::string_view name) const override;
    const char* version() const { return edition_.version; }

private:
    void Form_Load();
    void ini();
    void openChronicle(const char* section);
    void openActivities();
    void nextPage();
    void previousPage();
    void showPage();
    void activite();
    void page_historique();
    void hover(const char* label);
    void hoverReset();
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg();
    void hide(std::initializer_list<const char*> names);
    void show(std::initializer_list<const char*> names);

    Edition edition_;
    frame::MessageTable pages_;
};

}  // namespace launcher
