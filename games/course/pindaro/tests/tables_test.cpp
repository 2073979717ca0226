// The numbered tables: sound files and the replay colour, the start-up
// messages, and texts whose blanks matter.
#include <map>
#include <set>

#include "frame/colours.h"
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

using namespace frame::colour;

TEST_F(PindaroTest, EachSoundFileIsReachedByExactlyOneNumber) {
    std::map<std::string, std::string> fileOf;
    // A number without a file adds nothing to the log, so the mark does not grow and the number
    // gets no entry in the map.
    for (int n = 0; n <= 40; ++n) {
        const auto mark = d.soundMark();
        game().son(std::to_string(n));
        if (d.soundMark() > mark) fileOf[std::to_string(n)] = d.log().sounds.back().path;
    }
    std::set<std::string> files;
    for (const auto& [number, path] : fileOf) files.insert(path);
    // 28 numbers that play and 28 different paths mean that no two numbers share a file. The sizes
    // are checked before the lookups below, since operator[] adds an empty entry for a missing
    // key.
    EXPECT_EQ(fileOf.size(), 28u);
    EXPECT_EQ(files.size(), 28u);
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(files.count("sonerezh\\sonerezh8\\son" + std::to_string(k) + ".wav"), 1u) << k;
    for (const char* silent : {"0", "12", "13", "14", "15", "17", "34"}) EXPECT_EQ(fileOf.count(silent), 0u) << silent;
    // The number asked for need not be the number in the file name: 22 plays son12 and 27 plays
    // son22.
    EXPECT_EQ(fileOf["22"], "sonerezh\\sonerezh8\\son12.wav");
    EXPECT_EQ(fileOf["26"], "sonerezh\\sonerezh8\\son17.wav");
    EXPECT_EQ(fileOf["27"], "sonerezh\\sonerezh8\\son22.wav");
    EXPECT_EQ(fileOf["33"], "sonerezh\\sonerezh8\\son28.wav");
}

// The rows run in one game and build on each other: 10 and 11 each follow a colour, so the change
// to 10 can be seen, and 5 and 21 come after 3 to show that they leave it alone.
TEST_F(PindaroTest, ColourSoundsKeepTheColourForTheReplayAndTheLongSoundsClearIt) {
    for (const auto& [sound, kept] : std::vector<std::pair<const char*, const char*>>{
             {"1", "1"}, {"4", "4"}, {"10", "10"}, {"2", "2"}, {"11", "10"}, {"3", "3"}, {"5", "3"}, {"21", "3"}}) {
        game().son(sound);
        EXPECT_EQ(caption("Label19"), kept) << sound;
    }
}

TEST_F(PindaroTest, StartUpWritesTheToolTipsAndTheQuitLabel) {
    EXPECT_EQ(d["Image25"].toolTipText, "Nevez");
    EXPECT_EQ(d["Image15"].toolTipText, "Adchelaou");
    EXPECT_EQ(d["Image10"].toolTipText, "Dorn-nevez");
    EXPECT_EQ(d["Label12"].toolTipText, "Livoù");
    const frame::Control& quit = d["Label17"];
    EXPECT_EQ(quit.caption, "Kuitaad");
    EXPECT_TRUE(quit.fontBold);
    EXPECT_EQ(quit.fontSize, 14);
    EXPECT_EQ(quit.foreColor, kRed);
    EXPECT_EQ(quit.backStyle, 0);
    // Already set before a breakdown; the two leading blanks belong to the text.
    EXPECT_EQ(caption("Label57"), "  Distro d'an aplud.");
    for (const char* hidden : {"Label55", "Label56", "Image7", "Image20", "Image12", "skeudenn18", "Label51"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_EQ(d["Skeudenn22"].width, 5425);
}

TEST_F(PindaroTest, BreakdownTextsKeepTheirBlanksAndAMessageWithoutAnEntryChangesNothing) {
    for (const auto& [message, text, type] : {std::tuple{"21", "Pneu krevet.  ", "1"},
                                             {"22", "Boujïenn da chañch.  ", "2"},
                                             {"23", "Pilaoueg diskarget.  ", "3"}}) {
        game().msg(message);
        EXPECT_EQ(caption("Label56"), text);
        EXPECT_EQ(caption("Label18"), type);
    }
    EXPECT_EQ(d["Label56"].alignment, 1);
    game().msg("5");
    game().skeud("2");
    // The loop ended with 23, so its text is the one that must survive message 5, which has no
    // entry.
    EXPECT_EQ(caption("Label56"), "Pilaoueg diskarget.  ");
    // Counted from the start of the program, so neither start-up nor skeud("2") may log a picture.
    EXPECT_EQ(d.log().pictures.size(), 0u);
}

}  // namespace
}  // namespace games::pindaro::testing
