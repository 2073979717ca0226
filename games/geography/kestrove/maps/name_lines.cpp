/*
 * Runs the game in a driver, draws its window and reads from the drawn pixels where the letters of
 * one continent's country labels stand. Each call of shownNames starts a new driver, so the
 * captions shown by an earlier call do not affect the sizes. It opens the atlas view by a click on
 * the continent's icon, then letterLines splits each label's letters into line boxes, which are
 * moved from window pixels to the map's own corner. A draw must follow each click, since the style
 * learns of captions only by drawing.
 */
#include "games/geography/kestrove/maps/name_lines.h"

#include <algorithm>

#include "frame/sdl/draw_basics.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/window_pixels.h"
#include "frame/testing/driver.h"
#include "games/geography/kestrove/continents.h"
#include "games/geography/kestrove/kestrove.h"

namespace games::kestrove {

namespace {

class Window {
public:
    Window(frame::testing::Driver& d, frame::sdl::FontBook& fonts)
        : d_(d), scene_(d.form(), pictures_, fonts), pixels_(scene_, d.form()) {
        pictures_.setPainters([&d](std::string_view name) { return d.program().painter(name); });
    }

    // The drawing also tells the names' style which captions it has shown.
    void draw() { pixels_.draw(); }

    SDL_Rect pixelBox(const frame::Control& c) { return frame::sdl::pixelsOf(d_.form().absoluteRect(c)); }

    // The lines of a label's letters: the pixels that change between black
    // and white letters, in runs of rows with a blank row between lines; a
    // run too short for a line is an accent standing apart, and joins the
    // line below it.
    std::vector<PixelBox> letterLines(frame::Control& label) {
        const SDL_Rect box = pixelBox(label);
        const std::vector<bool> letters = pixels_.letters(label, box);
        std::vector<PixelBox> lines;
        int blankRows = 0;
        for (int y = box.y; y < box.y + box.h; ++y) {
            int x0 = pixels_.width(), x1 = -1;
            for (int x = box.x; x < box.x + box.w; ++x)
                if (letters[pixels_.index(x, y)]) x0 = std::min(x0, x), x1 = std::max(x1, x);
            if (x1 < 0) {
                ++blankRows;
                continue;
            }
            // With a gap of 1, a single blank row ends a line: letters on rows 10 to 18 and 20 to
            // 28 give the boxes [10, 19) and [20, 29).
            if (lines.empty() || blankRows >= kLineGap) lines.push_back({x0, y, x1 + 1, y + 1});
            PixelBox& line = lines.back();
            line.x0 = std::min(line.x0, x0), line.x1 = std::max(line.x1, x1 + 1), line.y1 = y + 1;
            blankRows = 0;
        }
        // A run on rows 10 and 11 above one on rows 13 to 20 is 2 high, under 5, so both become
        // [10, 21). The index stays put after a merge, so the joined box is tested again. The last
        // run has nothing below it and stays, however short.
        for (std::size_t i = 0; i + 1 < lines.size();) {
            if (lines[i].y1 - lines[i].y0 >= kShortestLine) {
                ++i;
                continue;
            }
            PixelBox& below = lines[i + 1];
            below = {std::min(below.x0, lines[i].x0), lines[i].y0, std::max(below.x1, lines[i].x1), below.y1};
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return lines;
    }

private:
    static constexpr int kLineGap = 1;
    static constexpr int kShortestLine = 5;
    frame::testing::Driver& d_;
    // Members are built in this order: scene_ takes pictures_, and pixels_ takes scene_, so the
    // order must stay.
    frame::sdl::PictureStore pictures_;
    frame::sdl::Scene scene_;
    frame::sdl::WindowPixels pixels_;
};

}  // namespace

ShownNames shownNames(Continent continent, History history, frame::sdl::FontBook& fonts) {
    frame::testing::Driver d = frame::testing::Driver::of<Kestrove>();
    Window window(d, fonts);
    window.draw();
    if (history == History::OpenedLast)
        for (const auto& facts : continents()) {
            d.click(facts.icon);
            window.draw();
        }
    const ContinentFacts& facts = factsOf(continent);
    d.click(facts.icon);
    window.draw();
    const SDL_Rect map = window.pixelBox(d[facts.map]);
    ShownNames shown{map.w, map.h, {}};
    for (const auto& label : countryLabels()) {
        if (label.continent != continent) continue;
        NameLines name{label.number, window.letterLines(d[labelName(label.number)])};
        // With the map's left edge at 40, a line from 100 to 130 becomes 60 to 90. Letters left of
        // the map or above it give negative values.
        for (PixelBox& line : name.lines) line = {line.x0 - map.x, line.y0 - map.y, line.x1 - map.x, line.y1 - map.y};
        shown.names.push_back(std::move(name));
    }
    return shown;
}

}  // namespace games::kestrove
