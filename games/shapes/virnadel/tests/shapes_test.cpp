// The shapes: the family and place draws, each shape's picture and spoken
// instruction, hits, misses and the pause before the next shape.
#include <set>

#include "games/shapes/virnadel/tests/virnadel_fixture.h"

namespace games::virnadel::testing {
namespace {

struct FirstShape {
    float place, family;
    int top, left;
    const char* familyCode;
    int code;
    const char* instruction;
};

TEST(VirnadelStart, DrawsThePlaceBeforeTheFamilyAndSpeaksTheInstruction) {
    const FirstShape cases[] = {
        {0.05f, 0.95f, 500, 200, "2", 70, "Klikit war ar c'harrez glaz!"},
        // A value equal to a threshold belongs to the next bucket.
        {0.5f, 0.5f, 360, 3000, "2", 70, "Klikit war ar c'harrez glaz!"},
        // 0.7f and 0.35f lie just below their decimal thresholds.
        {0.7f, 0.7f, 470, 3000, "3", 80, "Klikit war an tric'hogn melen!"},
        {0.35f, 0.35f, 100, 1000, "4", 90, "Klikit war an reizhkogn melen!"},
        {0.999f, 0.45f, 444, 100, "1", 60, "Klikit war ar c'hant melen!"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.code);
        Game g;
        g.start(t.place, t.family);
        EXPECT_EQ(g.d["Image5"].top, t.top);
        EXPECT_EQ(g.d["Image5"].left, t.left);
        EXPECT_TRUE(g.d.visible("Image5"));
        EXPECT_EQ(g.caption("niv_stumm"), t.familyCode);
        EXPECT_EQ(g.d.lastPicture("Image5"), "skeudenn\\skeu10\\skeu" + std::to_string(t.code) + ".jpg");
        EXPECT_EQ(g.d["Image5"].toolTipText, t.instruction);
        // The start sound is cut at once by the spoken instruction.
        EXPECT_EQ(g.d.soundsSince(0), (std::vector<std::string>{"1", std::to_string(t.code)}));
    }
}

TEST_F(VirnadelTest, ShapeNIsPlacedByRowNAndShowsTheNthPictureOfTheFamily) {
    struct Step {
        int top, left;
        const char* instruction;
    };
    // Triangles, each shape placed by the bucket of its own number.
    const Step steps[] = {
        {500, 200, "Klikit war an tric'hogn melen!"},  {760, 3000, "Klikit war an tric'hogn ruz!"},
        {1500, 3500, "Klikit war an tric'hogn gwer!"}, {300, 300, "Klikit war an tric'hogn glaz!"},
        {2500, 3500, "Klikit war an tric'hogn melen!"}, {500, 3500, "Klikit war an tric'hogn ruz!"},
        {800, 3500, "Klikit war an tric'hogn gwer!"},  {100, 4000, "Klikit war an tric'hogn glaz!"},
        {2500, 5000, "Klikit war an tric'hogn melen!"}, {200, 6000, "Klikit war an tric'hogn ruz!"},
    };
    start(bucket(1), kTriangle);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Step& s = steps[n - 1];
        const std::string code = std::to_string(79 + n);
        EXPECT_EQ(d["Image5"].top, s.top);
        EXPECT_EQ(d["Image5"].left, s.left);
        EXPECT_EQ(d.lastPicture("Image5"), "skeudenn\\skeu10\\skeu" + code + ".jpg");
        EXPECT_EQ(d["Image5"].toolTipText, s.instruction);
        EXPECT_EQ(d.lastSound(), code);
        EXPECT_EQ(caption("niv_etap"), std::to_string(n));
        EXPECT_EQ(caption("niv_skeudenn"), std::to_string(n));
        EXPECT_EQ(caption("niv_stumm"), "3");
        if (n < 10) {
            hit();
            nextShape(bucket(n + 1));
        }
    }
}

TEST_F(VirnadelTest, EachHitRevealsItsCreatureAndTheTenthWins) {
    start(bucket(1), kDisk);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto mark = d.soundMark();
        hit();
        EXPECT_FALSE(d.visible("Image5"));
        std::set<std::string> shown;
        for (const auto& name : kShownAtHits)
            if (d.visible(name)) shown.insert(name);
        if (n < 10) {
            // Everything revealed so far: at the sixth hit the sand and the octopus together.
            const std::set<std::string> expected(kShownAtHits.begin(), kShownAtHits.begin() + n + (n >= 6 ? 1 : 0));
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"2"});
            EXPECT_EQ(caption("niv_etap"), std::to_string(n + 1));
            EXPECT_EQ(caption("niv_skeudenn"), std::to_string(n));
            nextShape(bucket(1));
        } else {
            // The victory hides every creature and its sound cuts the hit's.
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"2", "4"}));
            EXPECT_EQ(caption("niv_etap"), "10");
        }
    }
    // No pause runs after the tenth hit: no eleventh shape.
    d.advance(kPauseMs);
    EXPECT_FALSE(d.visible("Image5"));
    EXPECT_EQ(caption("niv_skeudenn"), "10");
}

TEST_F(VirnadelTest, TheNextShapeComesFiveSecondsAfterAHitAndOnlyOnce) {
    start(bucket(1), kSquare);
    hit();
    d.random({bucket(2)});
    d.advance(kPauseMs - 200);
    EXPECT_FALSE(d.visible("Image5"));
    EXPECT_EQ(caption("niv_skeudenn"), "1");
    const auto mark = d.soundMark();
    d.advance(200);
    EXPECT_TRUE(d.visible("Image5"));
    EXPECT_EQ(caption("niv_skeudenn"), "2");
    EXPECT_EQ(d["Image5"].top, 760);
    EXPECT_EQ(d["Image5"].left, 3000);
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"71"});
    // The pause timer stopped at its tick: the shape waits for the pupil.
    d.advance(2 * kPauseMs);
    EXPECT_EQ(caption("niv_skeudenn"), "2");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"71"});
}

TEST_F(VirnadelTest, AClickOnTheSeaIsAMissThatChangesNothing) {
    start(bucket(1), kDisk);
    auto state = [this] {
        std::vector<std::string> captions;
        for (const char* name : {"niv_etap", "niv_skeudenn", "niv_stumm", "Nivson2"}) captions.push_back(caption(name));
        return captions;
    };
    const frame::testing::Point shapePlace = d.pointOn("Image5");
    // While the shape is shown, and at its old place during the pause.
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause);
        if (pause) hit();
        const auto before = state();
        const auto mark = d.soundMark();
        if (pause)
            d.clickAt(shapePlace);
        else
            d.clickBackground();
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"3"});
        EXPECT_EQ(state(), before);
        EXPECT_EQ(d.visible("Image5"), !pause);
    }
}

TEST_F(VirnadelTest, ClicksOnCreaturesArrowsAndTextsAreNoMisses) {
    playTo(2);
    hit();  // the seaweed is shown, the shape hidden
    d.click("Image35");
    for (const char* target : {"Image1", "Image2", "Image35"}) {
        SCOPED_TRACE(target);
        const auto mark = d.soundMark();
        d.click(target);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace games::virnadel::testing
