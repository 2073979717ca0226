// One drawn size per design style. Captions were laid out for the original
// fonts: where one does not fit its label in our substitute font, it is
// drawn a little smaller rather than split or cut, and so is every label of
// the window shown in the same design font and size, so that what the
// design made alike looks alike.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "frame/form.h"
#include "frame/sdl/fonts.h"

namespace frame::sdl {

class StyleSizes {
public:
    explicit StyleSizes(FontBook& fonts) : fonts_(fonts) {}

    // Settles the sizes on the labels shown now; true when a style's drawn
    // size changed since the last call, so all its labels need drawing again.
    bool update(const Form& form);
    // The font a label is drawn with: its own, at its style's drawn size.
    FontChoice drawnChoice(const Control& label) const;

private:
    // The largest size, in steps below the design's, at which the caption fits.
    double fittingPoints(const FontChoice& style, const std::string& caption, int width, int height);

    FontBook& fonts_;
    std::map<FontChoice, double> sizes_;
    std::map<std::tuple<FontChoice, std::string, int, int>, double> fits_;
};

// The label's box less its border, where its caption goes.
SDL_Rect labelInside(const Control& label, const SDL_Rect& box);

// The font a control's properties name.
FontChoice fontChoiceOf(const Control& control);

}  // namespace frame::sdl
