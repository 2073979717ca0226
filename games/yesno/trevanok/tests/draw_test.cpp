// The question draw: which object is shown, which name is spoken, and the
// answer expected.
#include <cmath>
#include <set>

#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

using Draw = TrevanokTest;

TEST_F(Draw, ShowsTheObjectWithItsNameSpeaksANameAndKeepsTheAnswer) {
    struct Case {
        Question q;
        const char* picture;
        const char* name;
        const char* spoken;
        const char* expected;
    };
    // The first number decides the kind and the second the object: {19, 16} is odd, so object 16
    // is shown, 17 is spoken and the answer is "0".
    const Case cases[] = {
        {{1, 20}, "s20.jpg", "ur pellgomzer", "21", "0"},  // object 1's name after object 20
        {{20, 1}, "s1.jpg", "un tubad livaj", "1", "1"},
        {{19, 16}, "s16.jpg", "ur mil-tamm", "17", "0"},
        {{2, 11}, "s11.jpg", "perl", "11", "1"},
        {{4, 4}, "s4.jpg", "ur c'hreion", "4", "1"},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(std::to_string(kase.q.first) + "," + std::to_string(kase.q.object));
        // The marks are taken before the draw, so the exact lists below also fail if a second
        // picture or sound slips in.
        const auto sounds = d.soundMark();
        const auto pictures = d.pictureMark();
        script(kase.q);
        game().loto();
        EXPECT_EQ(d.picturesSince(pictures, "Image15"),
                  std::vector<std::string>{std::string("skeudenn\\skeu6\\") + kase.picture});
        EXPECT_EQ(caption("Label17"), kase.name);
        EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{kase.spoken});
        EXPECT_EQ(caption("Label6"), kase.expected);
        // Label3 held the first draw for a moment; the object must be what remains.
        EXPECT_EQ(caption("Label3"), std::to_string(kase.q.object));
    }
}

// The written name follows the picture; the spoken name is the object's own
// or the next one's, object 20 wrapping to object 1 (sound 21).
TEST_F(Draw, EveryObjectHasItsPictureNameAndSpokenName) {
    for (int object = 1; object <= 20; ++object) {
        // 2 is even and gives a match, 1 is odd and gives a mismatch.
        for (int first : {2, 1}) {
            SCOPED_TRACE(std::to_string(object) + (first == 2 ? " match" : " mismatch"));
            script({first, object});
            game().loto();
            EXPECT_EQ(d.lastPicture("Image15"), "skeudenn\\skeu6\\s" + std::to_string(object) + ".jpg");
            EXPECT_EQ(d.log().messages.back().number, std::to_string(49 + object));
            EXPECT_EQ(d.lastSound(), std::to_string(first == 2 ? object : object + 1));
        }
    }
}

TEST_F(Draw, AValueOnAThresholdBelongsToTheNextObject) {
    // A step is one twentieth wide: 0.25 is exactly five steps, so it gives object 6, not 5. These
    // quarters are exact as floats. The largest float below 1 must still give 20, as 21 would run
    // past the object table.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "1"}, {0.25f, "6"}, {0.5f, "11"}, {0.75f, "16"}, {0.96f, "20"}, {std::nextafter(1.0f, 0.0f), "20"},
    };
    for (const auto& [r, object] : cases) {
        SCOPED_TRACE(r);
        // The first value makes the question a match; only the second picks the object.
        d.random({drawOf(2), r});
        game().loto();
        EXPECT_EQ(caption("Label3"), object);
    }
}

// Twenty objects with two possible answers make 40 pairs. With even draws a pair is expected about
// 50 times in 2000 calls, so a missing one points to a fault in the draw rather than bad luck.
TEST_F(Draw, UnscriptedDrawsBringEveryObjectInBothKinds) {
    std::set<std::pair<std::string, std::string>> seen;
    for (int call = 0; call < 2000; ++call) {
        game().loto();
        seen.insert({caption("Label3"), caption("Label6")});
    }
    EXPECT_EQ(seen.size(), 40u);
}

}  // namespace
}  // namespace games::trevanok::testing
