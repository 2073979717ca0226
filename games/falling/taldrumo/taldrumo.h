// Taldrumo: the falling-numbers game in space. Catches turn the reference
// column blue and bring spaceships; the decor speaks.
#pragma once

#include <string_view>

#include "games/falling/falling_numbers/falling_numbers.h"

namespace games {

frame::Design taldrumoDesign();
// The pictures stored with the design: "spaceship" (116 × 48), "sabre"
// (500 × 15) and "planet" (112 × 106), then the falling numbers' own.
frame::art::Painter taldrumoPicture(std::string_view name);

class Taldrumo : public falling::FallingNumbers {
public:
    explicit Taldrumo(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void son(const frame::Key& number) override;
    void skeud(const frame::Key& number) override;
    void msg(const frame::Key& number) override;
};

}  // namespace games
