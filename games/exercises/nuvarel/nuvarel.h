// Nuvarel, the writing sheet: one text box of fifty characters, eight colour
// swatches and five sizes that apply to the whole text, and the quit label.
#pragma once

#include "frame/program.h"

namespace games {

frame::Design nuvarelDesign();

class Nuvarel : public frame::Program {
public:
    explicit Nuvarel(frame::Platform& platform);

private:
    void Form_Load();
    void son(const frame::Key& number);
};

}  // namespace games
