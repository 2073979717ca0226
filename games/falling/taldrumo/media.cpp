// The numbered sounds, pictures and messages of the space scene.
#include "games/falling/taldrumo/taldrumo.h"

namespace games {

namespace {

const frame::SoundTable& sounds() {
    // Built at the first call and then kept, so all windows of this edition share one table.
    static const frame::SoundTable table = falling::soundTable("sonerezh/sonerezh10/");
    return table;
}

// The five pictures behind the reference column, from one file.
const frame::PictureTable& pictures() {
    // The keys don't follow the rows of the reference column: "4" fills Image13 in the top row,
    // "1" fills Image8 in the third.
    static const frame::PictureTable table(frame::Match::AsText, {
        {"1", "Image8", "skeudenn/skeu9/skeu1.bmp"},
        {"2", "Image10", "skeudenn/skeu9/skeu1.bmp"},
        {"3", "Image11", "skeudenn/skeu9/skeu1.bmp"},
        {"4", "Image13", "skeudenn/skeu9/skeu1.bmp"},
        {"5", "Image16", "skeudenn/skeu9/skeu1.bmp"},
    });
    return table;
}

const frame::MessageTable& messages() {
    using frame::Property;
    // Messages 5 and 6 set tooltips, on the five spaceships and on the sabre; 7 names no property
    // for its text. All three have an entry under "1" alone.
    static const frame::MessageTable table({
        falling::victoryMessage(),
        {"5", {{"1", {{"Image20", "un egorlestr", Property::ToolTip}, {"Image14", "un egorlestr", Property::ToolTip},
                      {"Image15", "un egorlestr", Property::ToolTip}, {"Image9", "un egorlestr", Property::ToolTip},
                      {"Image4", "un egorlestr", Property::ToolTip}}}}},
        {"6", {{"1", {{"Image12", "ur sabrenn lazer", Property::ToolTip}}}}},
        {"7", {{"1", {{"Label20", "Ra vo an nerzh genoc'h !"}}}}},
    });
    return table;
}

}  // namespace

void Taldrumo::son(const frame::Key& number) { sounds().play(form(), number); }

void Taldrumo::skeud(const frame::Key& number) { pictures().load(form(), number); }

// The caption of niv_yezh is read at each call, so a change to it counts from the next message.
void Taldrumo::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
