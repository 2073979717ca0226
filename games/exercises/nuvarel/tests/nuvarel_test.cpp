#include "games/exercises/nuvarel/tests/nuvarel_fixture.h"

namespace games::nuvarel::testing {
namespace {

// The sheet starts with one space and the keyboard; typing goes in before
// the space.
TEST_F(NuvarelTest, StartsWithOneSpaceInTheDefaultLook) {
    EXPECT_EQ(sheet().text, " ");
    EXPECT_EQ(sheet().foreColor, 0x80000008u);
    EXPECT_EQ(sheet().fontSize, 8.25);
    d.type("Demat");
    EXPECT_EQ(sheet().text, "Demat ");
}

// Each swatch colours the whole sheet, typed text included, and speaks its
// own sound on every click.
TEST_F(NuvarelTest, SwatchesColourTheWholeSheetAndSpeak) {
    struct Case {
        const char* swatch;
        std::uint32_t colour;
        const char* sound;
    };
    const Case cases[] = {
        {"Label3", 0x0000FF, "2"}, {"Label4", 0x0080FF, "3"}, {"Label5", 0x00FFFF, "4"}, {"Label6", 0x00FF00, "5"},
        {"Label7", 0xFFFF00, "6"}, {"Label8", 0xFF0000, "7"}, {"Label9", 0xFF00FF, "8"}, {"Label10", 0x000000, "9"},
    };
    d.type("Kan");
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.swatch);
        EXPECT_EQ(d[kase.swatch].backColor, kase.colour) << "the swatch shows the colour it gives";
        for (int click = 0; click < 2; ++click) {
            const auto sounds = d.soundMark();
            d.click(kase.swatch);
            EXPECT_EQ(sheet().foreColor, kase.colour);
            EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{kase.sound});
            EXPECT_EQ(d.log().sounds.back().path, std::string("sonerezh\\sonerezh7\\son") + kase.sound + ".wav");
        }
    }
    EXPECT_EQ(sheet().text, "Kan ");
}

// Sizes are absolute and come in any order; they change nothing else.
TEST_F(NuvarelTest, SizeLabelsSetTheWholeSheetsSize) {
    const std::pair<const char*, double> clicks[] = {{"Label16", 124}, {"Label12", 12}, {"Label15", 48},
                                                     {"Label15", 48},  {"Label13", 18}, {"Label14", 24}};
    for (auto [label, points] : clicks) {
        d.click(label);
        EXPECT_EQ(sheet().fontSize, points) << label;
    }
    EXPECT_TRUE(d.log().sounds.empty());
    EXPECT_EQ(sheet().foreColor, 0x80000008u);
}

TEST_F(NuvarelTest, TheTitleSpeaksSoundOne) {
    d.click("Label2");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(sheet().text, " ");
}

// Fifty characters at most, the starting space among them: a letter counts
// one whatever its bytes, a line break two; Enter with one place left does
// nothing.
TEST(NuvarelSheet, HoldsFiftyCharactersALineBreakCountingTwo) {
    auto times = [](int n, std::string_view piece) {
        std::string out;
        for (int i = 0; i < n; ++i) out += piece;
        return out;
    };
    struct Case {
        const char* name;
        std::string typed;
        std::string text;
    };
    const Case cases[] = {
        {"letters up to the limit", times(60, "a"), times(49, "a") + " "},
        {"accented letters", times(60, "\u00E9"), times(49, "\u00E9") + " "},
        {"a line break fills the last two places", times(47, "a") + "\nbc", times(47, "a") + "\r\n "},
        {"Enter with one place left", times(48, "a") + "\nb", times(48, "a") + "b "},
        {"Backspace takes the line break whole", times(47, "a") + "\n\b\bxyz", times(46, "a") + "xyz "},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.name);
        Writer w;
        w.d.type(kase.typed);
        EXPECT_EQ(w.sheet().text, kase.text);
    }
}

TEST_F(NuvarelTest, KuitaadEndsTheProgram) {
    d.type("Kenavo");
    d.click("Label1");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::nuvarel::testing
