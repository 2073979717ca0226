// The answer zones judged against the banner, and the reveal of a found continent.
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using Answers = KestroveTest;

const char* animalOf(Continent continent) {
    switch (continent) {
        case Continent::Africa: return "Ar jirafenn";
        case Continent::Asia: return "Ar panda";
        case Continent::NorthAmerica: return "An arzh";
        case Continent::SouthAmerica: return "ar lama";
        case Continent::Oceania: return "Ar c'hangourou";
        default: return "Ar marc'h";
    }
}

// Every banner against every zone: only the zone of the named continent is
// right, and a right answer reveals that continent's map and animal.
TEST(AnswerZones, OnlyTheNamedContinentsZoneIsRight) {
    for (const auto& named : continents()) {
        for (const auto& clicked : continents()) {
            SCOPED_TRACE(std::string(named.banner) + " / " + clicked.zone);
            testing::Game t;
            t.startTry(named.continent);
            const auto mark = t.d.soundMark();
            t.d.click(clicked.zone);
            const bool right = &named == &clicked;
            EXPECT_EQ(t.caption("Label4"), "1");
            EXPECT_EQ(t.visible(clicked.map), right);
            EXPECT_EQ(t.visible("Image3"), !right);
            EXPECT_EQ(t.caption("Label26"), right ? "1" : "-1");
            EXPECT_EQ(t.d.soundsSince(mark), std::vector<std::string>{right ? "3" : "4"});
            EXPECT_EQ(t.visible("Label27"), right);
            if (right) {
                EXPECT_EQ(t.caption("Label27"), animalOf(named.continent));
            }
        }
    }
}

TEST_F(Answers, RightAnswerRevealsTheContinentWithItsNamedCountries) {
    startTry(Continent::Europe);
    d.advance(6 * 900);
    answerRight(Continent::Europe);
    EXPECT_TRUE(visible("Image7"));
    EXPECT_EQ(testing::box(d["Image7"]), (testing::Box{600, 50, 6500, 5640}));
    EXPECT_EQ(caption("Label27"), "Ar marc'h");
    EXPECT_TRUE(visible("Label27"));
    EXPECT_EQ(caption("Frame3"), "Gwraet ho peus");
    EXPECT_EQ(caption("Label23"), "6");
    EXPECT_EQ(caption("Label25"), "unan");
    for (const auto& label : countryLabels()) {
        SCOPED_TRACE(label.number);
        EXPECT_EQ(visible(labelName(label.number)), label.continent == Continent::Europe);
    }
    EXPECT_EQ(caption("Label31"), "Suis");
    EXPECT_EQ(caption("Label186"), "Frañs");
    for (const char* icon : {"Image13", "Image14", "Image15", "Image18", "Image21", "Image22"}) EXPECT_FALSE(visible(icon));
    // The try is judged once.
    answerRight(Continent::Europe);
    EXPECT_EQ(caption("Label26"), "1");
    // The countdown stopped.
    d.advance(5000);
    EXPECT_EQ(caption("Label23"), "6");
}

TEST_F(Answers, AnimalPictureTakesItsSizeOrTheOneItsContinentSets) {
    // Pictures of the media tree are missing here: the control keeps the
    // size it was given.
    startTry(Continent::NorthAmerica);
    answerRight(Continent::NorthAmerica);
    EXPECT_EQ(d["Image16"].width, 1965);
    EXPECT_EQ(d["Image16"].height, 2295);
    startTry(Continent::Oceania);
    answerRight(Continent::Oceania);
    EXPECT_EQ(d["Image16"].width, 2200);
    EXPECT_EQ(caption("Label27"), "Ar c'hangourou");
    // The longest animal name, whole inside the window.
    EXPECT_LE(d["Label27"].left + d["Label27"].width, d.form().window().width);
    EXPECT_EQ(caption("Label201"), "Aostralia");
    EXPECT_TRUE(visible("Label200"));
}

TEST_F(Answers, ClickOutsideTheZonesIsNoAnswer) {
    startTry(Continent::Africa);
    d.clickAt({700, 5500});  // on the world map, south-west of every zone
    EXPECT_EQ(caption("Label4"), "0");
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_FALSE(visible("Label28"));
}

TEST_F(Answers, BannerDifferingOnlyInLetterCaseIsWrongEverywhere) {
    startTry(Continent::Africa);
    d["Label17"].caption = "afrika";
    answerRight(Continent::Africa);
    EXPECT_EQ(caption("Label26"), "-1");
    EXPECT_FALSE(visible("Image4"));
}

// After an atlas visit the reveal still puts the names on their countries:
// the quiz layout's rectangles, not the atlas's.
TEST_F(Answers, RevealAfterAnAtlasVisitPutsTheNamesOnTheirCountries) {
    d.click("Image21");  // South America in the atlas
    d.click("Label61");
    startTry(Continent::SouthAmerica);
    answerRight(Continent::SouthAmerica);
    for (const auto& label : countryLabels()) {
        if (label.continent != Continent::SouthAmerica) continue;
        SCOPED_TRACE(label.number);
        const auto& c = d[labelName(label.number)];
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(testing::box(c), testing::box(label.quizView));
    }
    // Its colour stays as the atlas left it.
    EXPECT_EQ(d["Label61"].foreColor, 0xFFFFu);
}

}  // namespace
}  // namespace games::kestrove
