// Pelgrano: the falling-numbers game on a building site. The numbers fall
// over a brick wall, number 2 carrying a cement bag and the others an
// explosion, without the space scene's decor.
#pragma once

#include <string_view>

#include "games/falling/falling_numbers/falling_numbers.h"

namespace games {

frame::Design pelgranoDesign();
// The picture stored with the design: "building site" (636 × 478), then the
// falling numbers' own.
frame::art::Painter pelgranoPicture(std::string_view name);

class Pelgrano : public falling::FallingNumbers {
public:
    explicit Pelgrano(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void son(const frame::Key& number) override;
    void skeud(const frame::Key& number) override;
    void msg(const frame::Key& number) override;
};

}  // namespace games
