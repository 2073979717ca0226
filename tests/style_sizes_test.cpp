// A label that blinks, shows or hides never resizes the text of the others:
// in every program, under random input, the size each label is drawn at
// changes only with the labels' captions, fonts and boxes, or when a label
// shows for the first time.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>
#include <tuple>

#include <SDL_ttf.h>

#include "frame/sdl/style_sizes.h"
#include "frame/testing/driver.h"
#include "frame/testing/random_input.h"
#include "suite_programs.h"

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its caches for the process's life.
    return "leak:libfontconfig\n";
}

namespace {

using frame::sdl::FontChoice;

// All that the drawn sizes may follow, of the labels shown so far.
struct Labels {
    std::vector<std::tuple<std::string, FontChoice, int, int, int>> looks;  // caption, font, box, border
    std::set<const frame::Control*> shownSoFar;
    bool operator==(const Labels&) const = default;
};

// Random events against one start of a program, until it ends or `events`
// have been delivered; returns how many were.
int checkOneStart(const frame::ProgramFactory& make, std::mt19937& rng, int events) {
    frame::testing::Driver program(make);
    frame::sdl::FontBook fonts;
    frame::sdl::StyleSizes sizes(fonts);
    Labels labels, before;
    std::vector<double> drawn, drawnBefore;
    int step = 0;
    for (; step < events && !program.ended(); ++step) {
        frame::Form& form = program.form();
        sizes.update(form);
        labels.looks.clear();
        drawn.clear();
        for (const frame::Control& c : form.controls()) {
            if (c.kind() != frame::Kind::Label) continue;
            if (form.shown(c)) labels.shownSoFar.insert(&c);
            // Never shown, a label is a program's state: its caption changes
            // with every blink, and no one sees it.
            if (!labels.shownSoFar.contains(&c)) continue;
            labels.looks.emplace_back(c.caption, frame::sdl::fontChoiceOf(c), c.width, c.height, c.borderStyle);
            drawn.push_back(sizes.drawnChoice(c).points);
        }
        if (step > 0 && labels == before) {
            EXPECT_EQ(drawn, drawnBefore) << "after " << step << " random events";
        }
        before = labels;
        drawnBefore = drawn;
        frame::testing::randomEvent(form, rng);
    }
    return step;
}

TEST(SuiteStyleSizes, NoLabelIsResizedByAnotherThatBlinksShowsOrHides) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const auto& [name, make] : suitePrograms()) {
        SCOPED_TRACE(name);
        std::streambuf* said = std::cerr.rdbuf(nullptr);  // without media, the missing pictures are named
        std::mt19937 rng(1);
        for (int events = 0, starts = 0; events < 500 && starts < 50; ++starts)
            events += checkOneStart(make, rng, 500 - events);
        std::cerr.rdbuf(said);
        std::cerr.clear();
    }
    TTF_Quit();
}

}  // namespace
