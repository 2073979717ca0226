// One drawn size per design style on a screen. Captions were laid out for
// the original fonts: where one does not fit its label in our substitute
// font, it is drawn a little smaller rather than split or cut, and so is
// every label in the same design font and size shown with it, so that what
// the design made alike looks alike.
//
// The size must not move while the pupil looks: a label that blinks, hides
// or changes its caption back and forth must not resize its neighbours' text
// each time. So the size is the largest at which every caption fits that a
// label of the style has had in its present box since it first showed,
// whether shown now or not, over the labels of the style that have shown
// together, at one time or through others that showed with both. Words of
// another screen, never shown with these, leave them as they are. A size
// changes only when a label first shows or first shows with others, takes a
// caption that needs less, or gets a box of another size. Labels never shown
// (the programs' hidden state labels) do not count.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "frame/form.h"
#include "frame/sdl/fonts.h"

namespace frame::sdl {

class StyleSizes {
public:
    explicit StyleSizes(FontBook& fonts) : fonts_(fonts) {}

    // Settles the sizes on the labels as they are now; true when a label's
    // drawn size changed since the last call, so the labels need drawing
    // again.
    bool update(const Form& form);
    // The font a label is drawn with: its own, at its style's drawn size.
    FontChoice drawnChoice(const Control& label) const;

private:
    // A label in one of the styles it has had.
    using Styled = std::pair<const Control*, FontChoice>;

    // The largest size, in steps below the design's, at which the caption fits.
    double fittingPoints(const FontChoice& style, const std::string& caption, int width, int height);
    // The first of the labels shown together with this one, directly or not.
    Styled group(Styled label) const;

    // The smallest size at which every caption a label has had in one style
    // fits, while its box keeps this size.
    struct Need {
        int width = 0, height = 0;
        double points = 0;
    };

    FontBook& fonts_;
    std::set<const Control*> shown_;  // labels shown at least once
    std::map<Styled, Need> needs_;
    std::map<Styled, Styled> joined_;  // to a label it showed with, until the group's first
    std::map<Styled, double> sizes_;   // where the drawn size is not the design's
    std::map<std::tuple<FontChoice, std::string, int, int>, double> fits_;
};

// The label's box less its border, where its caption goes.
SDL_Rect labelInside(const Control& label, const SDL_Rect& box);

// The font a control's properties name.
FontChoice fontChoiceOf(const Control& control);

}  // namespace frame::sdl
