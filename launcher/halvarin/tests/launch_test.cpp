#include <gtest/gtest.h>

#include <array>

#include "launcher/halvarin/launch_table.h"
#include "launcher/halvarin/tests/halvarin_fixture.h"

namespace launcher::testing {
namespace {

// nullptr: the label is hidden on that page.
struct PageLaunches {
    const char* pageLabel;
    std::array<const char*, kGameLabels> programs;
};

const PageLaunches kPages[] = {
    {"Skritellig17",
     {"Selvaro1.exe", "Selvaro2.exe", "Selvaro3.exe", "Selvaro4.exe", "Nuvarel.exe", "Kuvaldo.exe", "Pindaro.exe",
      "Taldrumo.exe", "Trevanok.exe", "Virnadel.exe"}},
    {"Skritellig14",
     {"Ferosal.exe", nullptr, "Cavelmo.exe", "Sondavi.exe", "Lumarek.exe", "Oskaret.exe", "Morvenko.exe",
      "Udravik.exe", "Kestrove.exe", nullptr}},
    {"Skritellig1",
     {"bonuz\\Ambrelo.exe", nullptr, "bonuz\\Quendor.exe", nullptr, "bonuz\\Sirvanel.exe", nullptr,
      "bonuz\\Vastreli.exe", nullptr, "bonuz\\Tiruvel.exe", nullptr}},
    {"Skritellig15", {"Zoravek.exe", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
};

TEST(HalvarinLaunch, EachShownGameLabelStartsItsPagesProgram) {
    for (const auto& page : kPages) {
        auto d = menu();
        d.click(page.pageLabel);
        for (int k = 1; k <= kGameLabels; ++k) {
            SCOPED_TRACE(std::string(page.pageLabel) + " " + gameLabel(k));
            const char* expected = page.programs[k - 1];
            ASSERT_EQ(d.visible(gameLabel(k)), expected != nullptr);
            if (!expected) continue;
            d.click(gameLabel(k));
            ASSERT_FALSE(d.started().empty());
            EXPECT_EQ(d.started().back(), expected);
        }
    }
}

TEST(HalvarinLaunch, LabelsAskingOnlyForPageOneStartTheirOtherProgramOnAnyOtherValue) {
    struct Case { int label; const char* page; const char* expected; };
    const Case cases[] = {
        {4, "4", "Sondavi.exe"}, {6, "3", "Oskaret.exe"}, {8, "", "Udravik.exe"}, {4, "1", "Selvaro4.exe"},
        {1, "5", nullptr}, {10, "2", nullptr}, {9, "01", nullptr}, {0, "1", nullptr}, {11, "1", nullptr},
    };
    for (const auto& c : cases) {
        const char* got = programFor(c.label, c.page);
        EXPECT_STREQ(got, c.expected) << c.label << " on page \"" << c.page << '"';
    }
}

TEST(HalvarinLaunch, ReadMeAndTitleStartTheirProgramFromEveryView) {
    for (const char* view : {"", "Skritellig14", "Skritellig1", "Skritellig8"}) {
        SCOPED_TRACE(view);
        auto d = menu();
        if (*view) d.click(view);
        d.click("Skritellig5");
        d.click("Skritellig7");
        EXPECT_EQ(d.started(), (std::vector<std::string>{"Drovilan.exe", "Cavelmo.exe"}));
    }
}

// A double click on a game's "Kuitaad", which lies over the menu's own on
// most games: the first click closes the game, the second press lands on
// the menu and must not end it, even from a young pupil's slow double
// click; a click after that does. Other controls are held for the
// double-click time only.
TEST(HalvarinLaunch, SecondPressOfADoubleClickThatClosedTheGameLeavesTheMenu) {
    struct Case { const char* control; long long pressAfter; bool acts; };
    const Case cases[] = {
        {"Skritellig2", 60, false},   {"Skritellig2", 300, false},  {"Skritellig2", 500, false},
        {"Skritellig2", 700, false},  {"Skritellig2", 900, false},  {"Skritellig2", 1500, false},
        {"Skritellig2", 1501, true},  {"Skritellig17", 500, false}, {"Skritellig17", 501, true},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.pressAfter));
        auto d = menu();
        d.click("Skritellig14");
        d.click(gameLabel(4));
        d.advance(20000);
        d.form().startedProgramGone();  // the game's window went at the first click
        d.advance(c.pressAfter);
        d.click(c.control);
        const bool acted = d.ended() || d.caption("nivkel") == "1";  // "Kelc'hiad 1" sets page "1"
        EXPECT_EQ(acted, c.acts);
    }
}

// The converse: the second press of a double click on a game label finds
// the label still there (the game not yet up) and starts nothing more.
TEST(HalvarinLaunch, DoubleClickOnAGameLabelStartsOneGame) {
    auto d = menu();
    d.click("Skritellig14");
    d.dblclick(gameLabel(4));
    EXPECT_EQ(d.started(), std::vector<std::string>{"Sondavi.exe"});
}

TEST(HalvarinLaunch, MissingProgramChangesNothingAndTheNextClickStillWorks) {
    auto d = menu();
    d.platform().programExists = [](const std::string& name) { return name != "Sondavi.exe"; };
    d.click("Skritellig14");
    d.click(gameLabel(4));
    ASSERT_EQ(d.log().starts.size(), 1u);
    EXPECT_FALSE(d.log().starts[0].started);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.caption("nivkel"), "2");
    EXPECT_EQ(d.caption(gameLabel(4)), "Sondavi");
    d.click(gameLabel(6));
    d.click(gameLabel(6));  // every click starts one more copy
    ASSERT_EQ(d.log().starts.size(), 3u);
    EXPECT_TRUE(d.log().starts[2].started);
    EXPECT_EQ(d.started().back(), "Oskaret.exe");
}

}  // namespace
}  // namespace launcher::testing
