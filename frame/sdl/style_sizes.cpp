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
    const double smallest = std::max(6.0, style.points * kSmallest);
    FontChoice choice = style;
    while (choice.points - kStep >= smallest && !fits(fonts_.font(choice), caption, width, height)) choice.points -= kStep;
    return fits_[key] = choice.points;
}

bool StyleSizes::update(const Form& form) {
    for (const Control& c : form.controls()) {
        if (c.kind() != Kind::Label) continue;
        if (!shown_.contains(&c)) {
            if (!form.shown(c)) continue;
            shown_.insert(&c);
        }
        if (c.caption.empty()) continue;
        const SDL_Rect inside = labelInside(c, pixelsOf(form.absoluteRect(c)));
        const FontChoice style = fontChoiceOf(c);
        const double points = fittingPoints(style, c.caption, inside.w, inside.h);
        auto [it, added] = needs_.try_emplace({&c, style}, Need{inside.w, inside.h, points});
        Need& need = it->second;
        if (added) continue;
        if (need.width != inside.w || need.height != inside.h)
            need = {inside.w, inside.h, points};
        else
            need.points = std::min(need.points, points);
    }
    std::map<FontChoice, double> sizes;
    for (const auto& [key, need] : needs_) {
        auto [it, added] = sizes.emplace(key.second, need.points);
        if (!added) it->second = std::min(it->second, need.points);
    }
    std::erase_if(sizes, [](const auto& entry) { return entry.first.points == entry.second; });
    const bool changed = sizes != sizes_;
    sizes_ = std::move(sizes);
    return changed;
}

FontChoice StyleSizes::drawnChoice(const Control& label) const {
    FontChoice choice = fontChoiceOf(label);
    if (auto it = sizes_.find(choice); it != sizes_.end()) choice.points = it->second;
    return choice;
}

}  // namespace frame::sdl
