/*
 * Plays the activity through a simulated clock and mouse, then reads back captions, visibility,
 * positions and the log of picture loads. The tests rest on two facts: arming takes 2500 ms, and a
 * change of photo makes five loads, one for the photo and four for the objects. Delays are checked
 * on both sides of their limit, at 2499 ms and one millisecond later. Tests that need several
 * cases build a new Driver for each, so no state carries over.
 */
#include <functional>

#include "games/toddler/selvaro1/tests/selvaro1_fixture.h"

namespace games::selvaro1::testing {
namespace {

// The photo comes from the design, so start-up logs just the four object bitmaps and Image2 still
// names "photo" as its source.
TEST_F(Selvaro1Test, StartsOnTheDesignPhotoUnderFourCoversWithTheFirstObjectBitmap) {
    EXPECT_EQ(d.caption("niv_skeudenn"), "2");
    EXPECT_EQ(d.caption("niv_stad"), "0");
    EXPECT_EQ(d["Image2"].picture.source, "photo");
    for (const char* cover : {"golo1", "golo2", "golo3", "golo4"}) EXPECT_TRUE(d.visible(cover));
    EXPECT_EQ(d.picturePaths(), std::vector<std::string>(4, "Skeudenn\\Skeudenn16\\tress1.bmp"));
    EXPECT_EQ(d["tress3"].left, 4400);
    EXPECT_EQ(d["tress3"].top, 2160);
    for (const char* overlay : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "fond1"}) EXPECT_FALSE(d.visible(overlay));
}

TEST_F(Selvaro1Test, ObjectsIgnoreTheMouseUntilTheArmingDelayHasPassed) {
    d.advance(2499);
    d.move("tress3");
    EXPECT_TRUE(d.visible("tress3"));
    EXPECT_EQ(d.caption("Lab_tress3"), "1");
    d.advance(1);
    d.move("tress3");
    // Object 3 stands on the top-right quarter and still takes the bottom-left cover.
    EXPECT_FALSE(d.visible("tress3"));
    EXPECT_FALSE(d.visible("golo3"));
    EXPECT_TRUE(d.visible("golo2"));
    EXPECT_EQ(d.caption("Lab_tress3"), "0");
    // Taking the first object stops the timer, yet the next move shows that the objects stay
    // armed.
    EXPECT_FALSE(d["Timer1"].enabled());
    // Armed for the rest of the photo: the others vanish at once.
    d.move("tress1");
    EXPECT_FALSE(d.visible("tress1"));
}

// Leaves one object in place and checks that neither the photo nor the missing cover reacts to a
// click.
TEST_F(Selvaro1Test, ThePhotoMovesOnOnlyWhenAllFourObjectsAreGone) {
    // The mark is taken after the loads of start-up, so an equal mark at the end proves that no
    // click loaded a picture.
    const auto loads = d.pictureMark();
    // Before arming (a click's own movement would take an armed object).
    d.click("tress4");
    d.click("golo4");
    d.advance(2500);
    // tress4 is left out on purpose; its presence label stays "1" and blocks Image2_Click.
    for (const char* object : {"tress1", "tress2", "tress3"}) d.move(object);
    d.click("Image2");
    d.click("golo4");
    EXPECT_TRUE(d.visible("golo4"));
    EXPECT_EQ(d.pictureMark(), loads);
    EXPECT_EQ(d.caption("niv_skeudenn"), "2");
}

TEST_F(Selvaro1Test, PhotoCycleGivesEachPhotoItsLayoutAndBitmapAndWrapsAfterTen) {
    struct Step {
        const char* photo;
        int tress3Left, tress3Top;
        const char* bitmap;
        const char* next;
    };
    // The cycle starts with photo 2 because photo 1 is on screen at start-up, and its tenth step
    // proves the wrap back to photo 1. The place of tress3 stands for the whole layout. The bitmap
    // follows from the photo number: photo 5 gives 104, hence tress1.bmp.
    const Step cycle[] = {
        {"skeu2.jpg", 3480, 3000, "tress2.bmp", "3"}, {"skeu3.jpg", 3840, 1680, "tress3.bmp", "4"},
        {"skeu4.jpg", 4680, 3120, "tress4.bmp", "5"}, {"skeu5.jpg", 480, 5040, "tress1.bmp", "6"},
        {"skeu6.jpg", 4080, 2766, "tress3.bmp", "7"}, {"skeu7.jpg", 5640, 2520, "tress2.bmp", "8"},
        {"skeu8.jpg", 1920, 2520, "tress4.bmp", "9"}, {"skeu9.jpg", 2520, 3480, "tress2.bmp", "10"},
        {"skeu10.jpg", 480, 5160, "tress3.bmp", "1"}, {"skeu1.jpg", 4400, 2160, "tress1.bmp", "2"},
    };
    for (const auto& step : cycle) {
        SCOPED_TRACE(step.photo);
        armAndUncover(d);
        const auto before = d.pictureMark();
        d.click("Image2");
        const auto& loads = d.log().pictures;
        // One photo and four objects make five loads. This is an ASSERT because the lines below
        // index into the log, and the order counts too: Image2 first, tress4 last.
        ASSERT_EQ(loads.size(), before + 5);
        EXPECT_EQ(loads[before].path, std::string("Skeudenn\\Skeudenn16\\") + step.photo);
        EXPECT_EQ(loads[before].target, "Image2");
        EXPECT_EQ(loads.back().path, std::string("Skeudenn\\Skeudenn16\\") + step.bitmap);
        EXPECT_EQ(loads.back().target, "tress4");
        EXPECT_EQ(d["tress3"].left, step.tress3Left);
        EXPECT_EQ(d["tress3"].top, step.tress3Top);
        EXPECT_EQ(d.caption("niv_skeudenn"), step.next);
        for (const char* shown : {"tress1", "tress4", "golo1", "golo4"}) EXPECT_TRUE(d.visible(shown));
        EXPECT_EQ(d.caption("niv_stad"), "0");
    }
}

// A full minute passes with the photo bare, which shows that only the click moves on. The move
// right after it must fail, as the new round needs its own 2500 ms.
TEST_F(Selvaro1Test, UncoveredPhotoWaitsForItsClickAndTheNewPhotoIsDisarmedAgain) {
    armAndUncover(d);
    d.advance(60000);
    EXPECT_FALSE(d.visible("golo1"));
    d.click("Image2");
    d.move("tress2");
    EXPECT_TRUE(d.visible("tress2"));
    d.advance(2500);
    d.move("tress2");
    EXPECT_FALSE(d.visible("tress2"));
}

// The quit overlay: opening hides the play; "Pas" and the time-out restart at photo 1.
TEST_F(Selvaro1Test, QuitOverlayOpensOverTheOrangeBackdrop) {
    d.click("Lab_kuitaad");
    for (const char* shown : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "fond1"}) EXPECT_TRUE(d.visible(shown));
    for (const char* hidden : {"Lab_kuitaad", "skeu_kuitaad", "tress1", "golo1", "tress4", "golo4"})
        EXPECT_FALSE(d.visible(hidden));
    EXPECT_EQ(d.caption("niv_stad2"), "0");
}

// Closes the overlay from the middle of photo 6, once by time-out and once by "Pas", and expects
// the same fresh start at photo 1 from both.
TEST_F(Selvaro1Test, QuitOverlayClosingRestartsAtPhotoOne) {
    struct Case {
        const char* name;
        std::function<void(Driver&)> close;
        long long laterTimeoutCheck;
    };
    // The overlay has been open for 2499 ms when close runs. In the time-out case the first of the
    // 2500 ms closes it and the other 2499 go to the new arming delay, one short of arming, so the
    // move that follows must still be ignored.
    const Case cases[] = {
        {"time-out", [](Driver& d) { d.advance(2500); }, 0},
        {"Pas", [](Driver& d) { d.click("Lab_taolenn2"); }, 2500},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        Driver d = Driver::of<Selvaro1>();
        // Photo 6 partly uncovered.
        for (int photo = 2; photo <= 6; ++photo) {
            // Five rounds lead from photo 1 to photo 6 and leave niv_skeudenn at "7", so the later
            // check for "2" proves a real reset.
            armAndUncover(d);
            d.click("Image2");
        }
        d.advance(2500);
        d.move("tress1");
        d.click("Lab_kuitaad");
        d.advance(2499);
        EXPECT_TRUE(d.visible("Lab_taolenn2"));
        const auto before = d.pictureMark();
        kase.close(d);
        const auto& loads = d.log().pictures;
        ASSERT_EQ(loads.size(), before + 5);
        EXPECT_EQ(loads[before].path, "Skeudenn\\Skeudenn16\\skeu1.jpg");
        EXPECT_EQ(loads.back().path, "Skeudenn\\Skeudenn16\\tress1.bmp");
        EXPECT_EQ(d["tress3"].left, 4400);
        for (const char* shown : {"tress1", "golo1", "tress4", "golo4", "Lab_kuitaad", "skeu_kuitaad"})
            EXPECT_TRUE(d.visible(shown));
        for (const char* hidden : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "fond1"}) EXPECT_FALSE(d.visible(hidden));
        EXPECT_EQ(d.caption("niv_skeudenn"), "2");
        EXPECT_EQ(d.caption("niv_stad2"), "1");
        EXPECT_EQ(d.caption("Lab_tress1"), "1");
        EXPECT_FALSE(d["Timer2"].enabled());
        // Not yet armed, and the time-out does not fire again.
        d.move("tress1");
        EXPECT_TRUE(d.visible("tress1"));
        d.advance(kase.laterTimeoutCheck);
        // Another 2600 ms is longer than the overlay's time-out, so a Timer2 left running would
        // show up as further loads; the same wait arms the objects.
        const auto afterClose = d.pictureMark();
        d.advance(2600);
        EXPECT_EQ(d.pictureMark(), afterClose);
        d.move("tress1");
        EXPECT_FALSE(d.visible("tress1"));
    }
}

// The arming delay still running when the overlay opens starts again in full
// when it closes: the objects stay unarmed for 2500 ms after the closing.
TEST_F(Selvaro1Test, QuitOverlayClosingGivesTheFullArmingDelay) {
    struct Case {
        const char* name;
        long long openAt;      // ms after start-up, the arming delay still running
        long long closeAfter;  // ms after the opening
        bool byPas;            // else the time-out closes it
    };
    // The cases cover both ways an old delay could leak. With "Pas" the overlay closes at 1500 ms,
    // when the first delay would still end at 2500, only 1000 ms later. With the time-out it
    // closes at 2600 ms, after Timer1 has already ticked behind the overlay, so niv_stad must go
    // back to "0".
    const Case cases[] = {
        {"Pas", 1000, 500, true},
        {"time-out", 100, 2500, false},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        Driver d = Driver::of<Selvaro1>();
        d.advance(kase.openAt);
        d.click("Lab_kuitaad");
        if (kase.byPas) {
            d.advance(kase.closeAfter);
            d.click("Lab_taolenn2");
        } else {
            // Stopping one millisecond early shows that the overlay is still open, so it is the
            // time-out itself that closes it.
            d.advance(kase.closeAfter - 1);
            ASSERT_TRUE(d.visible("Lab_taolenn2"));
            d.advance(1);
        }
        ASSERT_FALSE(d.visible("Lab_taolenn2"));
        d.advance(2499);
        d.move("tress1");
        EXPECT_TRUE(d.visible("tress1"));
        EXPECT_EQ(d.caption("niv_stad"), "0");
        d.advance(1);
        d.move("tress1");
        EXPECT_FALSE(d.visible("tress1"));
    }
}

// The program must end on the click itself, without the clock moving on and without a sound being
// played.
TEST_F(Selvaro1Test, YaEndsTheProgramAtOnce) {
    d.click("Lab_kuitaad");
    d.click("Lab_taolenn1");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.log().sounds.empty());
}

}  // namespace
}  // namespace games::selvaro1::testing
