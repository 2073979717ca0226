// A label that blinks, shows or hides never resizes the text of the others:
// in every program, under random input, the size each label is drawn at
// changes only with the labels' captions, fonts and boxes, when a label
// shows for the first time, or when labels of a style first show together.
// And words of another screen leave the first screen as it was: a label of
// the first screen whose style has shown there only, with the looks it had
// at the start, keeps the size it was first drawn at.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include <SDL_ttf.h>

#include "frame/sdl/style_sizes.h"
#include "frame/testing/driver.h"
#include "frame/testing/random_input.h"
#include "games/numbers/sondavi/tests/sondavi_fixture.h"
#include "suite_programs.h"

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its caches for the process's life.
    return "leak:libfontconfig\n";
}

namespace {

using frame::sdl::FontChoice;

using Look = std::tuple<std::string, FontChoice, int, int, int>;  // caption, font, box, border

Look lookOf(const frame::Control& c) { return {c.caption, frame::sdl::fontChoiceOf(c), c.width, c.height, c.borderStyle}; }

// All that the drawn sizes may follow, of the labels shown so far.
struct Labels {
    std::vector<Look> looks;
    std::set<const frame::Control*> shownSoFar;
    std::set<std::pair<const frame::Control*, const frame::Control*>> shownTogether;  // in one style
    bool operator==(const Labels&) const = default;
};

// The labels of the first screen, as they were drawn, and the styles that
// have shown elsewhere since or changed look.
struct FirstScreen {
    std::map<const frame::Control*, std::pair<Look, double>> labels;
    std::set<FontChoice> mixed;

    void follow(const frame::Form& form) {
        std::set<FontChoice> shownHere;
        for (const auto& [label, first] : labels)
            if (form.shown(*label)) shownHere.insert(frame::sdl::fontChoiceOf(*label));
        for (const frame::Control& c : form.controls()) {
            if (c.kind() != frame::Kind::Label) continue;
            const auto it = labels.find(&c);
            if (it != labels.end() && lookOf(c) != it->second.first) mixed.insert(std::get<1>(it->second.first));
            if (it == labels.end() && form.shown(c) && shownHere.contains(frame::sdl::fontChoiceOf(c)))
                mixed.insert(frame::sdl::fontChoiceOf(c));
        }
    }
};

// Random events against one start of a program, until it ends or `events`
// have been delivered; returns how many were.
int checkOneStart(const frame::ProgramFactory& make, std::mt19937& rng, int events) {
    frame::testing::Driver program(make);
    frame::sdl::FontBook fonts;
    frame::sdl::StyleSizes sizes(fonts);
    Labels labels, before;
    FirstScreen first;
    std::vector<double> drawn, drawnBefore;
    int step = 0;
    for (; step < events && !program.ended(); ++step) {
        frame::Form& form = program.form();
        sizes.update(form);
        labels.looks.clear();
        drawn.clear();
        std::map<FontChoice, std::vector<const frame::Control*>> shownNow;
        for (const frame::Control& c : form.controls()) {
            if (c.kind() != frame::Kind::Label) continue;
            if (form.shown(c)) {
                labels.shownSoFar.insert(&c);
                shownNow[frame::sdl::fontChoiceOf(c)].push_back(&c);
                if (step == 0) first.labels[&c] = {lookOf(c), sizes.drawnChoice(c).points};
            }
            // Never shown, a label is a program's state: its caption changes
            // with every blink, and no one sees it.
            if (!labels.shownSoFar.contains(&c)) continue;
            labels.looks.push_back(lookOf(c));
            drawn.push_back(sizes.drawnChoice(c).points);
        }
        for (const auto& [style, shown] : shownNow)
            for (const frame::Control* a : shown)
                for (const frame::Control* b : shown) labels.shownTogether.insert({a, b});
        if (step > 0 && labels == before) {
            EXPECT_EQ(drawn, drawnBefore) << "after " << step << " random events";
        }
        first.follow(form);
        for (const auto& [label, look] : first.labels) {
            const FontChoice& style = std::get<1>(look.first);
            if (first.mixed.contains(style) || sizes.drawnChoice(*label).points == look.second) continue;
            ADD_FAILURE() << label->name() << " \"" << label->caption << "\" of the first screen drawn at "
                          << sizes.drawnChoice(*label).points << " points, first at " << look.second << ", after "
                          << step << " random events";
            first.mixed.insert(style);  // said once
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

// Sondavi's victory words share the cards' style and need less room than
// our font gives them: the cards and slots of the next game keep their size.
TEST(SuiteStyleSizes, SondavisCardsKeepTheirSizeAfterTheVictoryScreen) {
    using games::sondavi::testing::card;
    using games::sondavi::testing::slot;
    ASSERT_EQ(TTF_Init(), 0);
    std::streambuf* said = std::cerr.rdbuf(nullptr);
    {
        games::sondavi::testing::Game g;
        frame::sdl::FontBook fonts;
        frame::sdl::StyleSizes sizes(fonts);
        const auto drawn = [&](const std::string& name) {
            sizes.update(g.d.form());
            return sizes.drawnChoice(g.d[name]).points;
        };
        double cards = 0, slots = 0;
        for (int level = 1; level <= 6; ++level) {
            g.deal();
            g.placeInOrder();
            if (level == 1) {
                cards = drawn(card(1));
                slots = drawn(slot(1));
            }
            g.runCheck();
            sizes.update(g.d.form());
        }
        ASSERT_TRUE(g.d.visible("Label27"));
        EXPECT_LT(drawn("Label27"), 24);  // "Waet" does not fit its box in our font
        g.d.click("Image8");
        g.deal();
        g.placeInOrder();
        EXPECT_EQ(drawn(card(1)), cards);
        EXPECT_EQ(drawn(slot(1)), slots);
    }
    std::cerr.rdbuf(said);
    std::cerr.clear();
    TTF_Quit();
}

}  // namespace
