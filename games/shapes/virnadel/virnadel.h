// Virnadel, the shape-clicking game: on a black sea the pupil clicks the
// shape that a spoken instruction names, ten shapes of one family, each
// smaller than the one before; each hit reveals a sea creature that animates
// when clicked, and the tenth hit wins.
#pragma once

#include <string_view>

#include "frame/program.h"
#include "games/shapes/virnadel/creatures.h"

namespace games {

frame::Design virnadelDesign();
// The pictures stored with the design: the nine creatures ("diver",
// "seaweed", "fish", "squid", "starfish", "octopus", "frogman", "dolphin",
// "scallop"), the "sand", the two victory pictures ("treasure", "crossing"),
// the play-again picture ("play-again") and the shared arrows.
frame::art::Painter virnadelPicture(std::string_view name);

class Virnadel : public frame::Program {
public:
    explicit Virnadel(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    void son(const frame::Key& number);
    void skeu(const frame::Key& number);
    void msg(const frame::Key& number);

private:
    void Form_Load();
    void Form_Click();
    void ini();

    // The shapes: family, place, picture and instruction, hit, pause.
    void famille_geometrique();
    void positionformes2();
    void skeudenn();
    void affichageforme();
    void Image5_Click();
    void Timer2_Timer();

    // The creatures and the phase clock.
    void creatureClick(const virnadel::Creature& creature);
    void creatureTick(const virnadel::Creature& creature);
    void Image3_Click();
    void Timer11_Timer();

    // The victory and play again.
    void maout();
    void Timer13_Timer();
    void Timer14_Timer();
    void Image7_Click();
};

}  // namespace games
