// The rabbit's run on the virtual clock: 400 twips a tick, a lap of 23 ticks,
// and the miss animal cleared at each lap end until the round ends.
#include "ambrelo_fixture.h"

namespace games::ambrelo {
namespace {

using testing::AmbreloTest;

TEST_F(AmbreloTest, RabbitRunsLapsOf23TicksInExactSteps) {
    for (int lap = 0; lap < 2; ++lap)
        for (int tick = 1; tick <= 23; ++tick) {
            d.advance(400);
            EXPECT_EQ(d["Image15"].left, tick == 23 ? 0 : 400 * tick) << "lap " << lap << " tick " << tick;
        }
    EXPECT_EQ(d.form().now(), 2 * 9200);
}

TEST_F(AmbreloTest, LapEndClearsTheAnimalSilently) {
    d.advance(8800);  // one tick before the lap end
    miss(1);
    EXPECT_EQ(visibleAnimals(), std::vector<std::string>{"Image8"});
    const auto mark = d.soundMark();
    d.advance(399);
    EXPECT_TRUE(d.visible("Label36"));
    d.advance(1);
    EXPECT_TRUE(visibleAnimals().empty());
    EXPECT_FALSE(d.visible("Label36"));
    EXPECT_TRUE(d.soundsSince(mark).empty());  // the lap end's sound 1 plays nothing here
    EXPECT_EQ(caption("Label36"), "Ar marc'h");

    miss(1);  // the next miss shows its animal and name again
    EXPECT_TRUE(d.visible("Label36"));
}

TEST_F(AmbreloTest, SecondMissOfALapReplacesTheFirstAnimal) {
    miss(1, "Label11");
    miss(1, "Label12");
    EXPECT_EQ(visibleAnimals(), std::vector<std::string>{"Image11"});
    EXPECT_EQ(caption("Label36"), "An dañvad");
}

TEST_F(AmbreloTest, RabbitStopsAtTheWinAndTheRamsNameStays) {
    d.advance(1200);
    find(4);
    d.advance(30000);
    EXPECT_EQ(d["Image15"].left, 1200);
    EXPECT_TRUE(d.visible("Label36"));
    EXPECT_EQ(caption("Label36"), "Ar maout");
}

TEST_F(AmbreloTest, RamsNameStaysUnseenAfterALapEnd) {
    d.advance(9200);  // the lap end hides the name label
    find(4);
    EXPECT_EQ(caption("Label36"), "Ar maout");
    EXPECT_FALSE(d.visible("Label36"));
}

}  // namespace
}  // namespace games::ambrelo
