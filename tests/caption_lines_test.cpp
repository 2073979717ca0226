// Victory and defeat texts as the back end lays them out in their boxes,
// in our font at the size their screen draws them: no mark alone on a
// line, and a line that ends where a sentence does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/access_key.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/style_sizes.h"
#include "frame/sdl/text_draw.h"
#include "frame/testing/driver.h"
#include "games/gridsearch/ferosal/tests/ferosal_fixture.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"
#include "games/pairs/kuvaldo/tests/kuvaldo_fixture.h"

namespace {

// The lines a label's caption is drawn in, on the screen the form shows.
std::vector<std::string> drawnLines(frame::Form& form, const std::string& name) {
    frame::sdl::FontBook fonts;
    frame::sdl::StyleSizes sizes(fonts);
    // The sizes are worked out from the whole form, so this comes before drawnChoice is asked for
    // the label's font.
    sizes.update(form);
    const frame::Control& label = form[name];
    // EXPECT rather than ASSERT, because ASSERT returns no value and this function must return its
    // lines.
    EXPECT_TRUE(form.shown(label)) << name;
    TTF_Font* font = fonts.font(sizes.drawnChoice(label));
    const SDL_Rect inside = frame::sdl::labelInside(label, frame::sdl::pixelsOf(form.absoluteRect(label)));
    // The wrapped lines are offsets into this stripped text. Cutting them from the raw caption
    // would shift them wherever an access key mark was removed.
    const std::string text = frame::stripAccessKey(label.caption).text;
    std::vector<std::string> lines;
    for (const auto& line : frame::sdl::wrapText(text, inside.w, frame::sdl::measureWith(font)))
        lines.push_back(text.substr(line.start, line.length));
    // The larger of the two heights lets a single line pass in a box lower than the font. With a
    // box of 20 and a font height and line skip of 24, one line fits the limit of 24 and two
    // lines, at 48, do not.
    EXPECT_LE(static_cast<int>(lines.size()) * TTF_FontLineSkip(font), std::max(inside.h, TTF_FontHeight(font)))
        << name << " is cut at its box's bottom";
    return lines;
}

// The empty TestBody makes the fixture a type that can be created as a plain object, so
// ferosalLost can use its moves outside a TEST_F.
struct FerosalLost : games::ferosal::testing::FerosalTest {
    void TestBody() override {}
};
struct OskaretWon : games::oskaret::testing::OskaretTest {
    void TestBody() override {}
};

using Play = std::function<void(const std::function<void(frame::Form&)>&)>;

// The game lives only until this function returns, so the form is handed to the check instead of
// being returned.
void kuvaldoWon(const std::function<void(frame::Form&)>& check) {
    games::kuvaldo::testing::Pupil pupil;
    pupil.choose(1);
    pupil.findAllPairs();
    check(pupil.d.form());
}
void ferosalLost(const std::function<void(frame::Form&)>& check) {
    FerosalLost game;
    game.choose(2);
    game.miss(20);
    check(game.d.form());
}
void oskaretWon(const std::function<void(frame::Form&)>& check) {
    OskaretWon game;
    game.winGame();
    check(game.d.form());
}

struct Case {
    const char* screen;
    Play play;
    std::vector<std::pair<const char*, std::vector<std::string>>> labels;
};

TEST(CaptionLines, VictoryAndDefeatTextsBreakAfterTheirSentencesAndKeepTheirMarks) {
    // Both the breaks and the number of lines must match: "Waet eo ar maout genoc'h !" takes three
    // lines in Kuvaldo's Label40 but one in Oskaret's Label27.
    const Case cases[] = {
        {"Kuvaldo won", kuvaldoWon,
         {{"Label39", {"Braw ! Gounezet ho peus!"}}, {"Label40", {"Waet eo ar", "maout", "genoc'h !"}}}},
        {"Ferosal lost", ferosalLost,
         {{"Label36", {"Siwazh ! Kollet ho peus !"}}, {"Label50", {"Laoskit ho", "tro !"}}}},
        {"Oskaret won", oskaretWon, {{"Label27", {"Braw gounezet ho peus !", "Waet eo ar maout genoc'h !"}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.screen);
        k.play([&k](frame::Form& form) {
            for (const auto& [label, lines] : k.labels) EXPECT_EQ(drawnLines(form, label), lines) << label;
        });
    }
}

}  // namespace
