// Udravik, the story book: four stories read aloud page by page, each page
// a text, a picture and a narration, with next, previous and replay, an end
// screen after the last page and a home screen with music.
#pragma once

#include <string_view>

#include "frame/program.h"
#include "games/books/page_engine/page_engine.h"

namespace games {

frame::Design udravikDesign();
// The pictures stored with the window: the home painting ("painting",
// 640 × 480), the parchment ("parchment", 400 × 315), the story picture
// ("storyBook", 148 × 64), the page buttons ("previousButton", 35 × 22;
// "nextButton", 34 × 22), the loudspeaker ("loudspeaker", 80 × 50) and the
// stack of books ("books", 40 × 40).
frame::art::Painter udravikPicture(std::string_view name);

class Udravik : public frame::Program {
public:
    explicit Udravik(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // Shows page `page` of story `story`, both as text: its text, its
    // picture, then its narration; the page after a story's last brings the
    // end screen; any other pair changes nothing.
    void pajenn(std::string_view story, std::string_view page);

private:
    void Form_Load();
    void var_environnement();
    void ini();
    void openStory(int story, bool byTitle);
    void next();
    void previous();
    void replay();
    void achu();
    void home();

    void son(const frame::Key& number);
    void msg(const frame::Key& number);

    books::PagePair pages_;
};

}  // namespace games
