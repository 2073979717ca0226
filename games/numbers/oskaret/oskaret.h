// Oskaret, the number-words gate game: five digit cards are dragged onto five
// gates, each gate labelled with the Breton words of one number of the hand,
// through five levels of fixed hands up to a victory screen.
#pragma once

#include <string>
#include <string_view>

#include "frame/program.h"
#include "games/numbers/card_drag/card_drag.h"

namespace games {

frame::Design oskaretDesign();
// The pictures stored with the design: "gate" (70 × 40), "corner" and
// "victory" (150 × 118) and "door" (29 × 77).
frame::art::Painter oskaretPicture(std::string_view name);

class Oskaret : public frame::Program {
public:
    explicit Oskaret(frame::Platform& platform);

    frame::art::Painter painter(std::string_view name) const override;

    // The hand generator of one level (`dornnewez1`..`dornnewez5`): it draws
    // a row at every call and writes only at its own level.
    void dornnewez(int level);
    // The words of card k's number into `skritell` (`msgniver1`..`msgniver5`).
    void msgniver(int k);

private:
    card_drag::Config engineConfig();

    // Window and action labels.
    void Form_Load();
    void nevez();
    void krogit();
    void kontroll();
    void deal();
    void cardDragOverHead();

    // Board, levels and screens.
    void ini();
    void souris();
    void mad_eo();
    void maout();
    void retour_de_maout();

    // Numbered tables.
    void son(std::string_view number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);

    // Animations.
    void wireAnimations();
    void animate(std::string_view phaseLabel, int frames, int firstPicture);

    card_drag::GlisserDeposer engine_;
};

}  // namespace games
