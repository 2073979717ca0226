#include <functional>

#include "games/exercises/morvenko/tests/morvenko_fixture.h"

namespace games::morvenko::testing {
namespace {

bool overlayShown(Driver& d) {
    for (const char* name : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn3", "Lab_taolenn4"})
        if (!d.visible(name)) return false;
    return true;
}

// Until something happens in a game, the new-game button starts again at
// once; after that it asks.
TEST_F(MorvenkoTest, NewGameAsksOnlyOnceAGameIsUnderWay) {
    newGame();
    newGame();
    EXPECT_FALSE(overlayShown(d));
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"1", "1"}));

    type("A");
    d.advance(1000);  // "Kontroll" mid-blink, cyan and large
    const auto look = std::pair{d["Label8"].foreColor, d["Label8"].fontSize};
    const std::string shown = caption("Lizherenn");
    newGame();
    EXPECT_TRUE(overlayShown(d));
    EXPECT_EQ(caption("Niv_Newez2"), "0");
    EXPECT_FALSE(d["Timer5"].enabled());
    EXPECT_EQ(std::pair(d["Label8"].foreColor, d["Label8"].fontSize), look);
    EXPECT_EQ(caption("Lizherenn"), shown);
    EXPECT_EQ(d.soundNumbers().size(), 2u);
}

TEST_F(MorvenkoTest, YaStartsANewGameFromLevelOne) {
    newGame();
    rightAnswers(21);
    ASSERT_EQ(caption("Niv_Live"), "2");
    newGame();
    d.random({0.01f});
    d.click("Lab_taolenn1");
    EXPECT_FALSE(overlayShown(d));
    EXPECT_EQ(caption("Niv_Newez2"), "1");
    EXPECT_EQ(d.lastSound(), "1");
    EXPECT_EQ(caption("Lizherenn"), "A");
    EXPECT_EQ(caption("Niv_Live"), "1");
    EXPECT_EQ(caption("Niv_live1"), "1");
    for (const char* cell : {"niv_live2", "Niv_Taol1", "Niv_Kont1", "Niv_Taol2", "Niv_Kont2"}) EXPECT_EQ(caption(cell), "0");
    EXPECT_FALSE(d.visible("Image11"));
    EXPECT_TRUE(d.visible("Image7"));
}

// Ya keeps what Kontroll was armed for: the emptied box is judged without a
// key press.
TEST_F(MorvenkoTest, YaKeepsKontrollArmedForTheEmptiedBox) {
    newGame();
    type("A");
    newGame();
    d.click("Lab_taolenn1");
    EXPECT_EQ(caption("Niv_Kontrol"), "1");
    EXPECT_FALSE(d["Timer5"].enabled());
    check();
    EXPECT_EQ(caption("Niv_Taol1"), "1");
    EXPECT_EQ(caption("Niv_Kont1"), "0");
    EXPECT_EQ(d.lastSound(), "2");
}

// Ya keeps Krogit armed, but a Krogit click before the new character is
// judged only disarms it.
TEST_F(MorvenkoTest, AfterYaKrogitOnlyDisarmsUntilTheNewCharacterIsJudged) {
    newGame();
    answerRight();
    newGame();
    d.click("Lab_taolenn1");
    EXPECT_EQ(caption("Niv_Krogit"), "1");
    const std::string index = caption("dorn_newez");
    const auto sounds = d.soundMark();
    next();
    EXPECT_EQ(caption("Niv_Krogit"), "0");
    EXPECT_EQ(caption("dorn_newez"), index);
    EXPECT_EQ(d.soundMark(), sounds);
}

// "Pas" closes the overlay and starts the blink of the armed button again.
TEST(MorvenkoOverlay, PasRestartsTheBlinkOfTheArmedButton) {
    struct Case {
        const char* name;
        std::function<void(Pupil&)> play;
        bool krogitBlinks, kontrollBlinks;
    };
    const Case cases[] = {
        {"answer typed", [](Pupil& p) { p.type("A"); }, false, true},
        {"answer checked", [](Pupil& p) { p.answerRight(); }, true, false},
        {"next drawn", [](Pupil& p) { p.answerRight(); p.next(); }, false, false},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.name);
        Pupil p;
        p.newGame();
        kase.play(p);
        p.newGame();
        ASSERT_TRUE(overlayShown(p.d));
        p.d.advance(2000);
        p.d.click("Lab_taolenn2");
        EXPECT_FALSE(overlayShown(p.d));
        EXPECT_EQ(p.caption("Niv_Newez2"), "1");
        EXPECT_EQ(p.d["Timer4"].enabled(), kase.krogitBlinks);
        EXPECT_EQ(p.d["Timer5"].enabled(), kase.kontrollBlinks);
    }
}

// While the overlay shows, Krogit only disarms itself; a key press and
// Kontroll arm it again without judging the character twice, and after Pas
// it draws.
TEST_F(MorvenkoTest, KrogitUnderTheOverlayDrawsNothing) {
    newGame();
    answerRight();
    newGame();
    const std::string index = caption("dorn_newez");
    next();
    EXPECT_EQ(caption("dorn_newez"), index);
    EXPECT_EQ(caption("Niv_Krogit"), "0");
    d.click("Lab_taolenn2");
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_FALSE(d["Timer5"].enabled());

    type("x");
    check();
    EXPECT_EQ(caption("Niv_Taol1"), "1");
    EXPECT_EQ(caption("Niv_Krogit"), "1");
    d.random({0.01f});
    next();
    EXPECT_EQ(caption("Lizherenn"), "A");
}

// A winning check made under the overlay leaves the overlay over the victory
// screen; Pas makes "Krogit !" blink, though Krogit stays refused.
TEST_F(MorvenkoTest, WinningUnderTheOverlay) {
    playToLevel(4, 0.5f);
    rightAnswers(19);
    type(caption("Lizherenn"));
    newGame();
    check();
    EXPECT_TRUE(overlayShown(d));
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_EQ(caption("Niv_Live"), "5");
    d.click("Lab_taolenn2");
    EXPECT_TRUE(d["Timer4"].enabled());
    const auto sounds = d.soundMark();
    next();
    EXPECT_EQ(d.soundMark(), sounds);
    EXPECT_TRUE(d.visible("Image2"));
}

}  // namespace
}  // namespace games::morvenko::testing
