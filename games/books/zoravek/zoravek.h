// Zoravek, the documentary book: four chapters of three sub-chapters, each
// page a photograph, a title and a text, reached from a main menu with a
// slideshow and a map, paged with arrows and zoomed with a film reel.
#pragma once

#include <string_view>

#include "frame/program.h"
#include "games/books/page_engine/page_engine.h"

namespace games {

frame::Design zoravekDesign();
// The pictures stored with the window: the banner ("banner", 625 × 88), the
// chapter plate ("chapterPlate", 226 × 66), the decorative band ("band",
// 1022 × 40), the five frames of the street scene ("streetFrame1" to
// "streetFrame5", 340 × 255), the compass rose ("compassRose", 75 × 75),
// the film reel ("filmReel", 75 × 75), the contents tile ("contentsTile",
// 49 × 34), the two page arrows ("arrowLeft", "arrowRight", 68 × 55) and
// the zoomed picture's stand-in until a page loads ("zoomStandIn").
frame::art::Painter zoravekPicture(std::string_view name);

// The pages of a sub-chapter, by its number as text ("1", "2", "4" to
// "13"): how many, and the picture and text keys of page p (from 1).
struct SubChapterPage {
    int picture;
    int text;
};
int subChapterPageCount(std::string_view subChapter);
SubChapterPage subChapterPage(std::string_view subChapter, int page);

class Zoravek : public frame::Program {
public:
    explicit Zoravek(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The book's numbered tables, keys compared as exact text: the click
    // sound, the pictures (a page picture goes into `Image7`, then into the
    // zoomed `Image2`), and the captions, tool tips and page texts.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);

private:
    void Form_Load();
    void var_environnement();
    void ini();

    // Main menu and chapters.
    void chapterHover(int chapter);
    void openChapter(int chapter);
    void linkHover(int link);
    void openLink(int link);

    // Paging.
    void nextPage();
    void previousPage();
    void showPage(int page);
    void contents();

    // The picture views.
    void slideshowTick();
    void showMap();
    void zoom();

    books::PagePair pages_;
};

}  // namespace games
