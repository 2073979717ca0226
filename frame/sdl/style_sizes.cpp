/*
 * Works out the font size each label is drawn at. update() measures captions through
 * fittingPoints(), keeps the least size per label and style in needs_, links labels of one style
 * that show at the same time in joined_, and gives each linked group its smallest need.
 * drawnChoice() only looks the result up, so it answers as of the last update(). Labels are known
 * by address from call to call, so a control must stay where it is in memory.
 */
#include "frame/sdl/style_sizes.h"

#include <algorithm>

#include "frame/access_key.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/text_draw.h"

namespace frame::sdl {

namespace {
constexpr double kStep = 0.75;       // one pixel at 96 dpi
constexpr double kSmallest = 0.7;    // of the design's size, and never below 6 points
constexpr std::size_t kRemembered = 4096;

bool fits(TTF_Font* font, const std::string& caption, int width, int height) {
    // With no font there is nothing to measure, so the size stays as it is.
    if (!font) return true;
    if (!wordsFit(font, caption, width)) return false;
    const auto lines = wrapText(stripAccessKey(caption).text, width, measureWith(font));
    return static_cast<int>(lines.size()) * TTF_FontLineSkip(font) <= std::max(height, TTF_FontHeight(font));
}
}  // namespace

FontChoice fontChoiceOf(const Control& c) { return {c.fontName, c.fontSize, c.fontBold, c.fontItalic, c.fontUnderline}; }

SDL_Rect labelInside(const Control& label, const SDL_Rect& box) {
    if (label.borderStyle != 1) return box;
    return {box.x + 2, box.y + 2, box.w - 4, box.h - 4};
}

double StyleSizes::fittingPoints(const FontChoice& style, const std::string& caption, int width, int height) {
    const auto key = std::make_tuple(style, caption, width, height);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    // Captions that change with every tick must not grow this without end.
    if (fits_.size() >= kRemembered) fits_.clear();
    // At 8 points the floor is max(6, 5.6) = 6, so the sizes tried are 8, 7.25 and 6.5, as 5.75
    // would fall below it. The last one is returned even if the caption still does not fit.
    const double smallest = std::max(6.0, style.points * kSmallest);
    FontChoice choice = style;
    while (choice.points - kStep >= smallest && !fits(fonts_.font(choice), caption, width, height)) choice.points -= kStep;
    return fits_[key] = choice.points;
}

StyleSizes::Styled StyleSizes::group(Styled label) const {
    // Ends because update() links only the last label of one chain to the last of another, so no
    // circle can form.
    for (auto it = joined_.find(label); it != joined_.end(); it = joined_.find(label)) label = it->second;
    return label;
}

bool StyleSizes::update(const Form& form) {
    std::map<FontChoice, Styled> shownNow;  // per style, the first label shown with a caption
    for (const Control& c : form.controls()) {
        if (c.kind() != Kind::Label) continue;
        // Once shown, a label is measured even while hidden, so a blinking one keeps its say in
        // the size.
        if (!shown_.contains(&c)) {
            if (!form.shown(c)) continue;
            shown_.insert(&c);
        }
        if (c.caption.empty()) continue;
        const SDL_Rect inside = labelInside(c, pixelsOf(form.absoluteRect(c)));
        const Styled label{&c, fontChoiceOf(c)};
        const double points = fittingPoints(label.second, c.caption, inside.w, inside.h);
        auto [it, added] = needs_.try_emplace(label, Need{inside.w, inside.h, points});
        Need& need = it->second;
        if (!added) {
            // In the same box the need only falls: captions needing 7.5 and then 8.25 leave 7.5.
            // Another box size starts afresh.
            if (need.width != inside.w || need.height != inside.h)
                need = {inside.w, inside.h, points};
            else
                need.points = std::min(need.points, points);
        }
        // A hidden label has its need recorded above but joins no group until it shows.
        if (!form.shown(c)) continue;
        auto [first, alone] = shownNow.try_emplace(label.second, label);
        if (alone) continue;
        const Styled mine = group(label), theirs = group(first->second);
        if (mine != theirs) joined_[mine] = theirs;
    }
    std::map<Styled, double> least;  // per group
    for (const auto& [label, need] : needs_) {
        auto [it, added] = least.emplace(group(label), need.points);
        if (!added) it->second = std::min(it->second, need.points);
    }
    std::map<Styled, double> sizes;
    for (const auto& [label, need] : needs_)
        if (const double points = least[group(label)]; points != label.second.points) sizes.emplace(label, points);
    const bool changed = sizes != sizes_;
    sizes_ = std::move(sizes);
    return changed;
}

FontChoice StyleSizes::drawnChoice(const Control& label) const {
    FontChoice choice = fontChoiceOf(label);
    if (auto it = sizes_.find({&label, choice}); it != sizes_.end()) choice.points = it->second;
    return choice;
}

}  // namespace frame::sdl
