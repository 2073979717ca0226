// A double click on a picture that starts the next try or a new game: its
// second press lands on an answer zone of the new question and must not
// answer it.
#include <functional>

#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::Game;

struct Case {
    const char* name;
    std::function<void(Game&)> reach;  // brings the picture up
    const char* picture;
    Continent beneath;                 // the zone its middle lies on
    const char* banner;                // the question after the click
    const char* count;                 // the net count the click leaves
};

// A first draw of a new game, or a next-try draw, that names Africa: the
// zones beneath these pictures are all another continent's, so a second
// press taken as a click would be a wrong answer.
constexpr float kAfrica = 0.1f;

TEST(DoubleClick, APictureThatGoesOnLeavesTheNewQuestionUnanswered) {
    const Case cases[] = {
        {"next-try arrow",
         [](Game& g) {
             g.rightAnswers(1);
             g.d.random({0.05f});  // the arrow's first place: its middle over Oceania
             g.d.advance(1000);
         },
         "Image11", Continent::Oceania, "Afrika", "1"},
        {"retry picture", [](Game& g) { g.wrongAnswers(1); }, "Image12", Continent::NorthAmerica, "Europa", "-1"},
        {"time-out picture",
         [](Game& g) {
             g.startTry(Continent::Asia);
             g.d.advance(21 * 900);
         },
         "Image17", Continent::Europe, "Afrika", "0"},
        {"victory picture", [](Game& g) { g.rightAnswers(10); }, "Image1", Continent::NorthAmerica, "Afrika", "0"},
        {"defeat picture", [](Game& g) { g.wrongAnswers(5); }, "Image20", Continent::NorthAmerica, "Afrika", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        c.reach(g);
        ASSERT_TRUE(g.visible(c.picture));
        const frame::testing::Point middle = g.d.pointOn(c.picture);
        const auto mark = g.d.soundMark();
        g.d.random({kAfrica});
        g.d.dblclickAt(middle);
        EXPECT_FALSE(g.visible(c.picture));
        EXPECT_EQ(g.d.form().hitTest(middle.x, middle.y), &g.d[factsOf(c.beneath).zone]);
        EXPECT_EQ(g.caption("Label17"), c.banner);
        EXPECT_EQ(g.caption("Label4"), "0") << "the new question was answered";
        EXPECT_EQ(g.caption("Label26"), c.count);
        EXPECT_FALSE(g.visible("Label28"));
        EXPECT_FALSE(g.visible("Image12"));
        for (const auto& sound : g.d.soundsSince(mark)) EXPECT_NE(sound, "4") << "a wrong answer's sound";
    }
}

// A double click on the retry picture after each wrong answer: each wrong
// answer costs one point, the double clicks none.
TEST(DoubleClick, OnTheRetryPictureCostsNoPoint) {
    Game g;
    g.startTry(Continent::Europe);
    for (const char* count : {"-1", "-2", "-3", "-4"}) {
        g.answerWrong(Continent::Europe);
        EXPECT_EQ(g.caption("Label26"), count);
        g.d.dblclick("Image12");
        EXPECT_EQ(g.caption("Label26"), count);
        EXPECT_EQ(g.caption("Label5"), "0");
    }
}

}  // namespace
}  // namespace games::kestrove
