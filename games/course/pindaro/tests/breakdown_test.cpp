// The breakdown squares 7, 14 and 25, their screens, the ways back to the
// start and the course background that restarts after the first breakdown.
#include "frame/colours.h"
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

using namespace frame::colour;

// The first three names are not in the program's own list of names; they are hidden through the
// loop over course() in showCourse.
const char* const kCourseControls[] = {"Skritellig_hent1", "Label26", "Label39", "Label12", "Label17", "Shape1",
                                       "Shape2",  "Shape4",  "Line1",   "Line2",   "Image2",  "Image3",
                                       "Image4",  "Image5",  "Image6",  "Image8",  "Image9",  "Image10",
                                       "Image11", "Image13", "Image14", "Image15", "Image16", "Image17",
                                       "Image26"};

const char* const kBreakdownControls[] = {"Label55", "Label56", "Label57", "Label61", "Image7", "Image24",
                                          "Label64", "Image23", "Image20", "Label62", "Label63"};

struct Breakdown {
    std::vector<int> route;  // the car's moves, then the step onto the breakdown square
    const char* clicked;
    const char* type;
    const char* part;
    const char* partName;
    const char* text;
    std::vector<std::string> messages;
};

// The steps add up to the square: 4 + 3 = 7 here, 4 + 4 + 4 + 2 = 14 for the spark plug, and 25
// for the battery, whose step of 1 from 12 to 13 lets the car pass over 14.
const Breakdown kTyre{{4, 3}, "Label15", "1", "Image24", "Label64", "Pneu krevet.  ", {"24", "28", "26", "21"}};
const Breakdown kSparkPlug{{4, 4, 4, 2}, "Label41", "2", "Image23", "Label62", "Boujïenn da chañch.  ", {"24", "28", "22", "27"}};
const Breakdown kBattery{{4, 4, 4, 1, 4, 4, 4}, "Label16", "3", "Image20", "Label63", "Pilaoueg diskarget.  ", {"24", "28", "23", "25"}};
// Square 25 answers on Image17 as well as on Label16, with the same result. The entry copies from
// kBattery, so it has to be defined after it.
const Breakdown kBatteryPicture{kBattery.route, "Image17", "3", "Image20", "Label63", "Pilaoueg diskarget.  ", kBattery.messages};

// The route must not be empty. Its last step is thrown but not driven, because drive would click
// the square's own control, while the caller may name another one, such as Image17.
void breakDown(Driver& d, const Breakdown& breakdown) {
    for (std::size_t i = 0; i + 1 < breakdown.route.size(); ++i) drive(d, {breakdown.route[i]});
    throwDie(d, breakdown.route.back());
    d.click(breakdown.clicked);
}

// The mark is the length of the log at an earlier moment. Entries from that index on are returned
// in the order they were asked for; a mark at the end gives an empty list.
std::vector<std::string> messagesSince(const Driver& d, std::size_t mark) {
    std::vector<std::string> numbers;
    for (std::size_t i = mark; i < d.log().messages.size(); ++i) numbers.push_back(d.log().messages[i].number);
    return numbers;
}

TEST(PindaroBreakdown, ARightClickOnABreakdownSquareOpensItsScreen) {
    for (const Breakdown* breakdown : {&kTyre, &kSparkPlug, &kBattery, &kBatteryPicture}) {
        SCOPED_TRACE(breakdown->clicked);
        Driver d = Driver::of<Pindaro>();
        for (std::size_t i = 0; i + 1 < breakdown->route.size(); ++i) drive(d, {breakdown->route[i]});
        throwDie(d, breakdown->route.back());
        // The steps of breakDown are written out here so that the mark falls between the throw and
        // the click, leaving just the messages of koll to compare.
        const auto messages = d.log().messages.size();
        d.click(breakdown->clicked);

        EXPECT_EQ(messagesSince(d, messages), breakdown->messages);
        EXPECT_EQ(d.lastSound(), "9");
        EXPECT_EQ(d.caption("Label54"), "1");
        EXPECT_EQ(d.caption("Label40"), breakdown->type);
        // koll writes Label40 itself, while Label18 follows from the message that carries the
        // breakdown text; the two have to agree.
        EXPECT_EQ(d.caption("Label18"), breakdown->type);
        EXPECT_EQ(d.caption("Label56"), breakdown->text);
        EXPECT_EQ(d.caption("Label57"), "  Distro d'an aplud.");
        for (const char* control : kBreakdownControls) {
            // The names are compared as std::string, since two char pointers would be compared by
            // address.
            const bool ownPart = control == std::string(breakdown->part) || control == std::string(breakdown->partName);
            // A search in one string, which works because none of the other names in the table
            // occurs inside it: Image7 is found, Image20 is not.
            const bool everyScreen = std::string("Label55 Label56 Label57 Label61 Image7").find(control) != std::string::npos;
            EXPECT_EQ(d.visible(control), ownPart || everyScreen) << control;
        }
        for (const char* hidden : kCourseControls) EXPECT_FALSE(d.visible(hidden)) << hidden;
        for (const char* stays : {"Image25", "Image19", "Label15", "Label41", "Label16"}) EXPECT_TRUE(d.visible(stays)) << stays;
        // desactive1 started Timer1 just before koll, so this fails if the two calls change
        // places.
        EXPECT_FALSE(d["Timer1"].enabled());
        EXPECT_FALSE(d["Timer2"].enabled());
        EXPECT_EQ(d.caption("Label21"), "1");
        EXPECT_EQ(d.caption("Label22"), "1");
    }
}

// Every way back from a breakdown screen ends in a new game at the start;
// only the new-game picture says so aloud.
TEST(PindaroBreakdown, EveryWayBackStartsANewGameAtTheStart) {
    struct Way {
        const Breakdown& breakdown;
        const char* control;
        std::vector<std::string> sounds;
    };
    const Way ways[] = {
        {kTyre, "Image7", {}},        {kSparkPlug, "Image7", {}},   {kBattery, "Image20", {}},
        {kTyre, "Image24", {}},       {kSparkPlug, "Image23", {}},  {kBattery, "Image25", {"18"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.control);
        Driver d = Driver::of<Pindaro>();
        breakDown(d, way.breakdown);
        // Taken after the breakdown, so that its sound 9 is not counted.
        const auto mark = d.soundMark();
        d.click(way.control);
        EXPECT_EQ(d.soundsSince(mark), way.sounds);
        for (const char* hidden : kBreakdownControls) EXPECT_FALSE(d.visible(hidden)) << hidden;
        for (const char* shown : kCourseControls) EXPECT_TRUE(d.visible(shown)) << shown;
        EXPECT_EQ(d["Image6"].left, 360);
        EXPECT_EQ(d["Image6"].top, 5640);
        EXPECT_EQ(d["Label12"].backColor, kBlack);
        // Label54 and Label40 are the two values here that newez does not write; they still hold
        // what the breakdown left.
        for (const auto& [label, value] : std::vector<std::pair<const char*, const char*>>{
                 {"Label13", "0"}, {"Label14", "0"}, {"Label18", "0"}, {"Label19", "10"}, {"Label20", "0"},
                 {"Label21", "1"}, {"Label22", "0"}, {"Label48", "1"}, {"Label54", "1"}, {"Label40", way.breakdown.type}})
            EXPECT_EQ(d.caption(label), value) << label;
        EXPECT_TRUE(d["Timer1"].enabled());
        EXPECT_FALSE(d["Timer6"].enabled());
    }
}

TEST_F(PindaroTest, TheCourseBackgroundRestartsOnlyAfterTheFirstBreakdown) {
    drive({1});
    d.click("Image2");
    EXPECT_EQ(d.lastSound(), "7");
    EXPECT_EQ(caption("Label14"), "1");
    // Back to the start first: from square 1 the steps 4 and 3 would end on 8, not on square 7.
    d.click("Image25");
    breakDown(d, kTyre);
    d.click("Image7");
    // A new game keeps the breakdown flag: the background now restarts at once.
    drive({2});
    const auto mark = d.soundMark();
    d.click("Image2");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    EXPECT_EQ(caption("Label14"), "0");
    EXPECT_EQ(caption("Label13"), "0");
    EXPECT_EQ(caption("Label21"), "1");
    EXPECT_EQ(d["Image6"].top, 5640);
}

TEST_F(PindaroTest, ANewGameKeepsGreySquaresGreyUntilTheNextThrow) {
    drive({4});
    throwDie(3);
    // The clicks below need 4 + 3 = 7 as the target: 5 is then a wrong square and Label15 the
    // right one.
    ASSERT_EQ(target(d), 7);
    d.click(squareControl(5));
    d.click("Label15");
    d.click("Image7");
    EXPECT_EQ(d["Skritellig_hent5"].backColor, kGrey);
    EXPECT_EQ(d["Skritellig_hent5"].foreColor, kGrey);
    throwDie(1);
    EXPECT_EQ(d["Skritellig_hent5"].backColor, kBlue);
}

TEST_F(PindaroTest, TheUncoveredClickAreasStayActiveOnABreakdownScreen) {
    breakDown(d, kTyre);
    // Square 7 is still the target: its area breaks down again.
    auto mark = d.soundMark();
    d.click("Label15");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"9"});
    EXPECT_TRUE(d.visible("Image24"));
    // Squares 14 and 25 do not match the target 7, so squareClick takes them as wrong and opens
    // nothing.
    for (const char* other : {"Label41", "Label16"}) {
        mark = d.soundMark();
        d.click(other);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"}) << other;
    }
}

TEST(PindaroBreakdown, TheBackdropReArmsTheLatchAndSpeaksByBreakdown) {
    for (const auto& [breakdown, sound] : {std::pair{&kTyre, "19"}, {&kSparkPlug, "16"}, {&kBattery, "16"}}) {
        SCOPED_TRACE(breakdown->type);
        Driver d = Driver::of<Pindaro>();
        breakDown(d, *breakdown);
        // Moving over Label57 spends the latch, so the 0 after the click shows that Label55
        // re-armed it.
        d.move("Label57");
        EXPECT_EQ(d.caption("Label45"), "1");
        d.click("Label55");
        EXPECT_EQ(d.lastSound(), sound);
        EXPECT_EQ(d.caption("Label45"), "0");
    }
}

}  // namespace
}  // namespace games::pindaro::testing
