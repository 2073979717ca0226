/*
 * Plays Selvaro2 through the driver, which clicks controls by name, advances the clock and logs
 * sounds and pictures. The checks read the game's state from label captions: Niv_waet_da_get
 * counts the coins taken, niv_logodenn is "0" while a clicked coin waits to vanish and "1"
 * otherwise, each niv_liw label holds "1" while its coin is there, and Niv_skeudenn holds the
 * photo number. The tests go from a single coin through whole rounds and the photo order to the
 * quit overlay, also opened while a coin is still waiting.
 */
#include <functional>

#include "games/toddler/selvaro2/tests/selvaro2_fixture.h"

namespace games::selvaro2::testing {
namespace {

TEST_F(Selvaro2Test, OpensOnSixCoinsOverTheDesignPhotoInSilence) {
    EXPECT_TRUE(d.form().window().maximised);
    // Captions are joined three at a time, so one comparison covers three coins.
    EXPECT_EQ(d.caption("Liw4") + d.caption("Liw6") + d.caption("Liw3"), "GlasOrañjDu");
    EXPECT_EQ(d.caption("Liw1") + d.caption("Liw5") + d.caption("Liw2"), "RuzGwerMelen");
    // The start must look the same as the beginning of any later round, so the helper for a
    // finished round serves here too.
    expectAllCoinsBack();
    EXPECT_EQ(d.caption("Niv_skeudenn"), "1");
    EXPECT_EQ(d["Image2"].picture.source, "photo");
    EXPECT_TRUE(d.log().sounds.empty());
    for (const char* hidden : {"fond1", "Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "niv_logodenn"})
        EXPECT_FALSE(d.visible(hidden));
}

TEST_F(Selvaro2Test, EachCoinSaysItsColourAndVanishesAHundredMillisecondsLater) {
    // The number in the sound file is not the coin's number: Liw1 plays son2.wav, Liw4 plays
    // son6.wav.
    const std::pair<const char*, const char*> coins[] = {{"Liw1", "2"}, {"Liw2", "4"}, {"Liw3", "9"},
                                                         {"Liw4", "6"}, {"Liw5", "5"}, {"Liw6", "3"}};
    int taken = 0;
    for (const auto& [coin, sound] : coins) {
        SCOPED_TRACE(coin);
        d.click(coin);
        ++taken;
        EXPECT_EQ(d.log().sounds.back().path, std::string("sonerezh\\Sonerezh15\\son") + sound + ".wav");
        EXPECT_TRUE(d.visible(coin));
        EXPECT_EQ(d.caption("niv_logodenn"), "0");
        // 99 ms and then 1 ms more pin the wait to 100 ms exactly, not merely to about that.
        d.advance(99);
        EXPECT_TRUE(d.visible(coin));
        d.advance(1);
        EXPECT_FALSE(d.visible(coin));
        EXPECT_EQ(d.caption("niv_logodenn"), "1");
        EXPECT_EQ(d.caption("Niv_waet_da_get"), std::to_string(taken));
        // substr(3) keeps the digit after "Liw", so "Liw4" is checked against niv_liw4.
        EXPECT_EQ(d.caption(std::string("niv_liw") + std::string(coin).substr(3)), "0");
    }
    // One-shot: no coin timer runs on.
    for (int t = 1; t <= 6; ++t) EXPECT_FALSE(d["Timer" + std::to_string(t)].enabled());
}

TEST_F(Selvaro2Test, ClicksWhileACoinWaitsAreLostNotQueued) {
    d.click("Liw3");
    d.click("Liw3");
    d.click("Liw5");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"9"});
    // The count rises at the click, before the coin has vanished, and the two lost clicks add
    // nothing to it.
    EXPECT_EQ(d.caption("Niv_waet_da_get"), "1");
    EXPECT_EQ(d.caption("niv_liw5"), "1");
    d.advance(100);
    EXPECT_TRUE(d.visible("Liw5"));
    d.click("Liw5");
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"9", "5"}));
    EXPECT_EQ(d.caption("Niv_waet_da_get"), "2");
}

TEST_F(Selvaro2Test, PhotoClickWorksOnlyOnceAllSixCoinsAreTaken) {
    takeCoins(d, 5);
    d.click("Image2");
    EXPECT_TRUE(d.log().pictures.empty());
    EXPECT_FALSE(d.visible("Liw1"));
    d.click("Liw6");
    d.advance(100);
    d.click("Image2");
    expectAllCoinsBack();
    EXPECT_EQ(d.picturePaths(), std::vector<std::string>{"Skeudenn\\Skeudenn15\\skeu2.jpg"});
    // Six coins give six sounds, so the photo click itself is silent.
    EXPECT_EQ(d.log().sounds.size(), 6u);
}

TEST_F(Selvaro2Test, PhotosFollowTwoToFiveThenOneAndOn) {
    const char* expected[] = {"skeu2.jpg", "skeu3.jpg", "skeu4.jpg", "skeu5.jpg", "skeu1.jpg", "skeu2.jpg"};
    for (const char* photo : expected) {
        takeCoins(d, 6);
        d.click("Image2");
        EXPECT_EQ(d.picturePaths().back(), std::string("Skeudenn\\Skeudenn15\\") + photo);
    }
    // Niv_skeudenn starts at "1" and moves on once a round: 2, 3, 4, 5, 1, 2.
    EXPECT_EQ(d.caption("Niv_skeudenn"), "2");
}

TEST_F(Selvaro2Test, PhotoClickedBeforeTheSixthCoinHasVanishedWaitsForIt) {
    takeCoins(d, 5);
    d.click("Liw6");
    d.advance(50);
    d.click("Image2");
    EXPECT_TRUE(d.log().pictures.empty());
    // The count is already "6" here although the photo click did nothing, so the count alone does
    // not open the photo.
    EXPECT_EQ(d.caption("Niv_waet_da_get"), "6");
    d.advance(50);
    d.click("Image2");
    expectAllCoinsBack();
    // The new round is not stuck: all six coins can be taken again.
    d.advance(500);
    expectAllCoinsBack();
    takeCoins(d, 6);
    EXPECT_EQ(d.caption("Niv_waet_da_get"), "6");
}

// Quit overlay: opening hides the coins over the navy backdrop; "Pas" and the
// time-out bring all six back over the same photo, and the next photo is photo 1.
TEST_F(Selvaro2Test, QuitOverlayClosingBringsTheCoinsBack) {
    struct Case {
        const char* name;
        int coinsTaken;
        std::function<void(Driver&)> close;
    };
    // 2499 ms have already passed when close runs, so the time-out case ends at 4999 ms.
    const Case cases[] = {
        {"time-out after three coins", 3, [](Driver& d) { d.advance(2500); }},
        {"Pas after three coins", 3, [](Driver& d) { d.click("Lab_taolenn2"); }},
        {"Pas over the uncovered photo", 6, [](Driver& d) { d.click("Lab_taolenn2"); }},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        // A fresh window for each case, hiding the fixture's own, so no case inherits coins or log
        // entries.
        Driver d = Driver::of<Selvaro2>();
        takeCoins(d, kase.coinsTaken);
        d.click("Lab_kuitaad");
        for (const char* shown : {"fond1", "Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"}) EXPECT_TRUE(d.visible(shown));
        for (const char* hidden : {"Liw1", "Liw6", "Lab_kuitaad", "skeu_kuitaad"}) EXPECT_FALSE(d.visible(hidden));
        EXPECT_EQ(d.caption("niv_taolenn"), "0");
        d.advance(2499);
        EXPECT_TRUE(d.visible("Lab_taolenn2"));
        kase.close(d);
        for (const char* coin : kCoins) EXPECT_TRUE(d.visible(coin)) << coin;
        for (const char* presence : kPresence) EXPECT_EQ(d.caption(presence), "1");
        EXPECT_EQ(d.caption("Niv_waet_da_get"), "0");
        for (const char* hidden : {"fond1", "Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"}) EXPECT_FALSE(d.visible(hidden));
        EXPECT_TRUE(d.visible("Lab_kuitaad"));
        EXPECT_EQ(d.caption("niv_taolenn"), "1");
        // "0" and not the opening "1": the next round steps it to 1 and so loads skeu1.jpg.
        EXPECT_EQ(d.caption("Niv_skeudenn"), "0");
        EXPECT_TRUE(d.log().pictures.empty());
        d.advance(5000);
        EXPECT_TRUE(d.visible("Lab_kuitaad"));
        takeCoins(d, 6);
        d.click("Image2");
        EXPECT_EQ(d.picturePaths(), std::vector<std::string>{"Skeudenn\\Skeudenn15\\skeu1.jpg"});
    }
}

TEST_F(Selvaro2Test, QuitOverlayClosedWhileACoinWaitsStopsItsTimerAndFreesTheLock) {
    d.click("Liw2");
    d.click("Lab_kuitaad");
    d.click("Lab_taolenn2");
    EXPECT_EQ(d.caption("niv_logodenn"), "1");
    // Twice the coin's wait: a timer left running would have taken Liw2 out of the new round.
    d.advance(200);
    EXPECT_TRUE(d.visible("Liw2"));
    takeCoins(d, 6);
    EXPECT_EQ(d.caption("Niv_waet_da_get"), "6");
}

TEST_F(Selvaro2Test, CoinTimerStillFiresWhileTheOverlayIsOpen) {
    d.click("Liw2");
    d.click("Lab_kuitaad");
    d.advance(100);
    // Opening the overlay leaves the coin timer alone and the lock frees itself; it is closing
    // that stops a waiting coin.
    EXPECT_EQ(d.caption("niv_logodenn"), "1");
    EXPECT_FALSE(d.visible("Liw2"));
}

TEST_F(Selvaro2Test, YaEndsTheProgramAtOnce) {
    d.click("Lab_kuitaad");
    d.click("Lab_taolenn1");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.log().sounds.empty());
}

}  // namespace
}  // namespace games::selvaro2::testing
