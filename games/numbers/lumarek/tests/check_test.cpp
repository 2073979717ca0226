// The check on the virtual clock: the reveal, the verdict, and what the end
// of the check makes of the level.
#include "games/numbers/lumarek/tests/lumarek_fixture.h"

namespace games::lumarek_test {
namespace {

struct CheckTest : LumarekBoard {};

// Activity 3, level 1, row 1: cards 2 6 8 10 4, expected 2 4 6 8 10.
TEST_F(CheckTest, RevealThenVerdictOnTheirSchedule) {
    choose("Label6");
    placeAll();
    d.click("Label22");
    const std::size_t before = soundCount();
    struct Step {
        long long at;  // ms after the check started
        const char* sound;
        const char* card;  // the card written at a reveal step
    };
    const Step steps[] = {{750, "5", "2"},  {1500, "5", "4"},  {2250, "5", "6"},  {3000, "5", "8"},
                          {3750, "5", "10"}, {6000, "21", ""}, {7500, "22", ""},  {9000, "23", ""},
                          {10500, "24", ""}, {12000, "25", ""}};
    long long now = 0;
    int revealed = 0, judged = 0;
    for (const Step& s : steps) {
        d.advance(s.at - 1 - now);
        EXPECT_EQ(soundCount() - before, static_cast<std::size_t>(revealed + judged)) << "early at " << s.at;
        d.advance(1);
        now = s.at;
        EXPECT_EQ(d.soundNumbers().back(), s.sound) << s.at;
        if (*s.card) {
            ++revealed;
            EXPECT_EQ(d[card(revealed)].caption, s.card);
            EXPECT_EQ(d[card(revealed)].foreColor, 0x80FFu);
        } else {
            ++judged;
            EXPECT_EQ(d[slot(judged)].backColor, 0xFF00u);
        }
    }
    EXPECT_TRUE(d["Timer2"].enabled());
    EXPECT_EQ(d["Niv_live"].caption, "1");
    d.advance(1500);  // 13500 ms: the end of the check
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_EQ(d["Niv_live"].caption, "2");
    EXPECT_EQ(d.soundNumbers().back(), "4");
    EXPECT_EQ(d["lab_souris"].caption, "0");
}

TEST_F(CheckTest, APassedLevelBlinksAndKrogitDealsTheNextLevel) {
    choose("Label3");
    playRound(true);
    EXPECT_EQ(d["Label4"].caption, "LIVE 1");
    EXPECT_EQ(d["Label4"].backColor, 0xFFFFFFu);
    EXPECT_EQ(d["Label4"].foreColor, 0xFFu);
    EXPECT_EQ(d["Label4"].fontSize, 14);
    for (const char* t : {"Timer3", "Timer6", "Timer8"}) EXPECT_TRUE(d[t].enabled()) << t;
    d.advance(500);
    EXPECT_EQ(d["Label4"].foreColor, 0xFFFFFFu);
    EXPECT_EQ(d["Label21"].fontSize, 14);
    d.random(kFirstRows);
    d.click("Label21");
    for (const char* t : {"Timer3", "Timer6", "Timer8"}) EXPECT_FALSE(d[t].enabled()) << t;
    EXPECT_EQ(d["Label21"].fontSize, 12);
    EXPECT_EQ(d["dorn_newez"].caption, "21");
    EXPECT_EQ(d[card(1)].foreColor, 0xFFFFu);
    EXPECT_EQ(d["lab_souris"].caption, "2");
}

TEST_F(CheckTest, AFailedCheckKeepsTheLevel) {
    choose("Label5");
    playRound(false);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d[slot(n)].backColor, 0xFFu) << n;
    EXPECT_EQ(d["Niv_live"].caption, "1");
    EXPECT_EQ(d["lab_souris"].caption, "0");
    EXPECT_EQ(d.soundNumbers().back(), "28");
    EXPECT_FALSE(d["Timer6"].enabled());
    // The cards keep the expected order in orange until the next deal.
    EXPECT_EQ(d[card(1)].foreColor, 0x80FFu);
    d.random(kFirstRows);
    d.click("Label21");
    EXPECT_EQ(d["dorn_newez"].caption, "1");
}

TEST_F(CheckTest, OneWrongSlotFailsTheLevel) {
    choose("Label3");
    placeAll();
    d.drag(card(2), {}, slot(1));  // slot 1 shows 3 instead of 1
    d.click("Label22");
    d.advance(13500);
    EXPECT_EQ(d[slot(1)].backColor, 0xFFu);
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(d[slot(n)].backColor, 0xFF00u) << n;
    EXPECT_EQ(d["Niv_live"].caption, "1");
}

TEST_F(CheckTest, ASecondCheckOfTheSameSeriesOnlyPlaysItsSound) {
    choose("Label3");
    placeAll();
    d.click("Label22");
    d.advance(800);
    d.click("Label22");
    EXPECT_EQ(d.soundNumbers().back(), "1");
    EXPECT_EQ(d["Lab_timer4"].caption, "2");
    EXPECT_EQ(d[card(1)].dragMode, 0);
    d.drag(card(2), {}, slot(1));  // locked: no drag starts
    EXPECT_EQ(d[slot(1)].caption, "1");
}

TEST_F(CheckTest, FiveLevelsWinAndTheDiverDealsAgain) {
    choose("Label6");
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        if (level > 1) {
            d.random(kFirstRows);
            d.click("Label21");
        }
        EXPECT_EQ(d["dorn_newez"].caption, std::to_string((level - 1) * 20 + 1));
        playRound(true);
    }
    EXPECT_TRUE(d.visible("Image4"));
    EXPECT_TRUE(d.visible("Label27"));
    EXPECT_FALSE(d.visible("Image2"));
    EXPECT_FALSE(d.visible("Label25"));
    EXPECT_EQ(d["Niv_live"].caption, "1");
    EXPECT_EQ(d["Label4"].caption, "Dibabit ur splujadenn ha KROGIT !");
    EXPECT_EQ(d["Label4"].foreColor, 0xC0C000u);
    EXPECT_EQ(d.soundNumbers().back(), "6");
    EXPECT_TRUE(d["Timer8"].enabled());
    EXPECT_TRUE(d["Timer9"].enabled());
    EXPECT_FALSE(d["Timer6"].enabled());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[card(k)].caption, "0");
    // The diver's picture runs 4, 5, 6.
    d.advance(900);
    std::vector<std::string> diverPictures;
    for (const auto& p : d.log().pictures)
        if (p.target == "Image4") diverPictures.push_back(p.path);
    EXPECT_EQ(diverPictures,
              (std::vector<std::string>{"skeudenn\\skeu14\\skeu4.bmp", "skeudenn\\skeu14\\skeu5.bmp", "skeudenn\\skeu14\\skeu6.bmp"}));
    // A click on the diver deals a level-1 series of the same activity,
    // and the victory screen stays.
    d.random({0.99f, 0.99f, 0.07f, 0.99f, 0.99f});
    d.click("Image4");
    EXPECT_EQ(d["dorn_newez"].caption, "2");
    EXPECT_EQ(d[card(1)].caption, "1");
    EXPECT_EQ(d[card(1)].foreColor, 0xFFFFu);
    EXPECT_TRUE(d.visible("Label27"));
    // Only an activity label leaves the victory screen.
    choose("Label6");
    EXPECT_FALSE(d.visible("Image4"));
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_TRUE(d.visible("Label25"));
    EXPECT_FALSE(d.visible("Image2"));
}

}  // namespace
}  // namespace games::lumarek_test
