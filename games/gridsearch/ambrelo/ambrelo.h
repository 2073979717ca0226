// Ambrelo, the first edition of the grid-search game: a rabbit runs across
// the top of the window while the pupil looks for four carrots hidden under
// four of the 25 cells; a miss shows an animal, twenty misses lose, four
// finds win. Texts, counts and menus follow the language chosen in the menu.
//
// The three language editions run this same program; they differ only in
// their `Edition`: the language written at start-up and the one language
// entry their menu shows besides Breton.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/program.h"

namespace games {

struct Edition {
    const char* language;       // code written into `Label34` at start-up
    const char* languageEntry;  // the language entry shown besides `Y_Brezhoneg`, or none
};

inline constexpr Edition kAmbreloEdition{"1", nullptr};
inline constexpr Edition kSirvanelEdition{"6", "Y_Piemonteg"};
inline constexpr Edition kQuendorEdition{"3", "Y_Gaskon"};
inline constexpr Edition kVastreliEdition{"2", "Y_Nederlandeg"};

frame::Design ambreloDesign();
// The rabbit, the carrot, the ram, the eight miss animals and the pause
// screen's picture of another program.
frame::art::Painter ambreloPicture(std::string_view name);

class Ambrelo : public frame::Program {
public:
    explicit Ambrelo(frame::Platform& platform, const Edition& edition = kAmbreloEdition);
    frame::art::Painter painter(std::string_view name) const override;

    // The numbered tables: a message in the language of `Label34` (message
    // "10" also by the finds in `Text1`), and a sound while `Label37` reads "1".
    void msg(const frame::Key& number);
    void son(int number);

private:
    // Start-up and rounds.
    void Form_Load();
    void ini();
    void cellClick(const std::string& cell, int missCode);
    void score();
    void karotes(std::string_view finds);
    void perdu(int missCode);
    void desactive2();

    // The rabbit run and the miss animals.
    void rabbitStep();
    void loened(int missCode);

    // The menu bar.
    void wireMenus();
    void chooseLanguage(const char* code, const char* after31, const char* after49, bool newRound);
    void pause();
    void credits();
    void hidePlayArea();

    void requestAll(std::initializer_list<const char*> numbers);
    void setVisible(std::initializer_list<const char*> names, bool visible);

    Edition edition_;
};

}  // namespace games
