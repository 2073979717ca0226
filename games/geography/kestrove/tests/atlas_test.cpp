// The atlas: continent icons, the speaking country labels, the two layouts
// and the hiding of every label.
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using Atlas = KestroveTest;
using CountryLabels = KestroveTest;

using testing::box;

TEST_F(Atlas, EachIconOpensItsContinentWithOnlyItsNamedLabels) {
    for (const auto& facts : continents()) {
        SCOPED_TRACE(facts.icon);
        const auto mark = d.soundMark();
        d.click(facts.icon);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{std::to_string(facts.iconSound)});
        for (const auto& other : continents()) EXPECT_EQ(visible(other.map), &other == &facts) << other.map;
        const auto& map = d[facts.map];
        EXPECT_EQ(box(map), (testing::Box{1500, 400, 6500, 5640}));
        for (const char* gone : {"Image3", "Label17", "Frame2", "Frame3"}) EXPECT_FALSE(visible(gone)) << gone;
        EXPECT_EQ(caption("Label4"), "1");
        for (const auto& label : countryLabels()) {
            const auto& c = d[labelName(label.number)];
            const bool mine = label.continent == facts.continent;
            EXPECT_EQ(c.visible, mine) << label.number;
            if (mine) {
                EXPECT_EQ(c.caption, label.name) << label.number;
            }
            EXPECT_EQ(box(c), box(atlasView(label))) << label.number;
        }
    }
    EXPECT_FALSE(visible("Label187"));
}

TEST_F(Atlas, IconDuringATryFreezesTheCountdownAndLocksTheZones) {
    startTry(Continent::Africa);
    d.advance(3 * 900);
    d.click("Image18");
    d.advance(5000);
    EXPECT_EQ(caption("Label23"), "17");
    d.clickAt({2000, 1200});  // a part of the North America zone the map leaves bare
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_FALSE(visible("Label28"));
    // A key brings the world map back.
    startTry(Continent::Asia);
    EXPECT_TRUE(visible("Image3"));
    EXPECT_FALSE(visible("Image7"));
    EXPECT_FALSE(visible("Label31"));
    EXPECT_EQ(caption("Label4"), "0");
}

TEST_F(Atlas, WrongAnswerMessageAndRetryStayOverTheMapAndTheRetryResumes) {
    startTry(Continent::Africa);
    d.advance(900);
    answerWrong(Continent::Africa);
    d.click("Image18");  // a key left only the lower three icons
    EXPECT_TRUE(visible("Image7"));
    EXPECT_TRUE(visible("Label28"));
    EXPECT_TRUE(visible("Image12"));
    d.click("Image12");
    EXPECT_EQ(caption("Label4"), "0");
    EXPECT_TRUE(visible("Image7"));
    d.advance(900);
    EXPECT_EQ(caption("Label23"), "18");
}

TEST_F(CountryLabels, ClickTurnsTheLabelYellowAndSpeaksItsNumber) {
    d.click("Image18");
    const struct {
        int label;
        const char* sound;
    } cases[] = {{31, "31"}, {166, "166"}, {186, "187"}, {199, "199"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        d.click(labelName(c.label));
        EXPECT_EQ(d["Label" + std::to_string(c.label)].foreColor, 0xFFFFu);
        EXPECT_EQ(d.lastSound(), c.sound);
    }
    // Label187 never shows and answers nothing.
    EXPECT_FALSE(d.form().handles(d["Label187"], frame::Event::Click));
}

TEST_F(CountryLabels, YellowStaysAcrossViewsButLabel69AndNewGamesWhitenThem) {
    d.click("Image21");
    d.click("Label69");
    d.click("Label70");
    d.click("Image14");
    d.click("Image21");
    EXPECT_EQ(d["Label69"].foreColor, 0xFFFFFFu);
    EXPECT_EQ(d["Label70"].foreColor, 0xFFFFu);
    startTry(Continent::SouthAmerica);
    answerRight(Continent::SouthAmerica);
    EXPECT_EQ(d["Label70"].foreColor, 0xFFFFu);
    d.click("Image23");
    for (const auto& label : countryLabels()) EXPECT_EQ(d[labelName(label.number)].foreColor, 0xFFFFFFu) << label.number;
}

// The two views write absolute places: applying them in any order leaves
// each label at the last one's rectangle, with its look.
TEST_F(CountryLabels, ViewsAreAbsoluteAndHidingTouchesOnlyVisibility) {
    position2(d.form());
    position2(d.form());
    position1(d.form());
    for (const auto& label : countryLabels()) {
        const auto& c = d[labelName(label.number)];
        EXPECT_EQ(box(c), box(label.quizView)) << label.number;
        EXPECT_EQ(c.backStyle, 0);
        EXPECT_EQ(c.foreColor, 0xFFFFFFu);
        EXPECT_TRUE(c.fontBold) << label.number;
    }
    d["Label100"].visible = true;
    d["Label100"].caption = "kept";
    masquage(d.form());
    for (const auto& label : countryLabels()) EXPECT_FALSE(visible(labelName(label.number))) << label.number;
    EXPECT_EQ(caption("Label100"), "kept");
    EXPECT_EQ(box(d["Label100"]), box(countryLabel(100).quizView));
}

}  // namespace
}  // namespace games::kestrove
