// The machine's two buttons, their hover sounds, and the place of the four
// machine pictures.
#include "games/falling/tiruvel/tests/tiruvel_fixture.h"

namespace games::tiruvel::testing {
namespace {

// The bound is tested before the step: the third left click moves the
// machine right, and right clicks end up swinging between 6619 and 8119.
TEST_F(TiruvelTest, ButtonClicksStepTheFourMachinesTogether) {
    struct Case {
        const char* button;
        std::vector<int> lefts;
        std::vector<bool> sounds;  // sound 4 for the steps of 1500
    };
    const Case cases[] = {
        {"Label1", {2820, 1320, 1679, 1679}, {true, true, false, false}},
        {"Label3", {5820, 7320, 6619, 8119, 6619, 8119}, {true, true, false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Driver d = Driver::of<Tiruvel>();
        d.move(c.button);  // its hover sound first
        for (std::size_t i = 0; i < c.lefts.size(); ++i) {
            const auto mark = d.soundMark();
            d.click(c.button);
            for (const char* machine : kMachines) EXPECT_EQ(d[machine].left, c.lefts[i]) << machine << " click " << i;
            EXPECT_EQ(d.soundsSince(mark), c.sounds[i] ? std::vector<std::string>{"4"} : std::vector<std::string>{});
        }
    }
}

TEST_F(TiruvelTest, EachButtonSpeaksWhenThePointerArrivesFromTheBackgroundOrTheOtherButton) {
    struct Step {
        const char* onto;  // nullptr: the background
        const char* sound;
    };
    const Step steps[] = {
        {"Label1", "10"}, {"Label1", nullptr}, {"Label3", "9"},   {"Label3", nullptr},
        {"Label1", "10"}, {nullptr, nullptr},  {"Label1", "10"},  {"Image10", nullptr},
        {"Label1", nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.onto ? step.onto : "background");
        const auto mark = d.soundMark();
        if (step.onto)
            d.move(step.onto);
        else
            d.moveBackground();
        EXPECT_EQ(d.soundsSince(mark), step.sound ? std::vector<std::string>{step.sound} : std::vector<std::string>{});
    }
}

TEST_F(TiruvelTest, ANewGamePutsTheMachineBackAtItsStartPlace) {
    d.click("Label3");
    d.click("Label3");
    d.advance(23 * 300);  // lost
    ASSERT_TRUE(d.visible("Label10"));
    d.click("Image21");
    for (const char* machine : kMachines) EXPECT_EQ(d[machine].left, kStartLeft) << machine;
    EXPECT_EQ(d["Image10"].top, 5000);
    EXPECT_EQ(d["Image16"].top, 5000);
    EXPECT_EQ(d["Image17"].top, 4920);
}

}  // namespace
}  // namespace games::tiruvel::testing
