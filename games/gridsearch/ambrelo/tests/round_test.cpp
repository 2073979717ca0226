// A round from its start to a win or a loss: the start screen, the cell
// rule with its miss codes, the tray, the counters and the end screens.
#include <algorithm>
#include <map>

#include "ambrelo_fixture.h"
#include "frame/colours.h"

namespace games::ambrelo {
namespace {

using gridsearch::cellNames;
using frame::colour::kGreen;
using frame::colour::kGrey;
using frame::colour::kWhite;
using frame::colour::kYellow;
using testing::AmbreloTest;
using testing::kTopRowCarrots;

TEST_F(AmbreloTest, StartsARoundInBreton) {
    EXPECT_EQ(caption("Label34"), "1");
    EXPECT_EQ(caption("Label37"), "1");
    EXPECT_FALSE(d.visible("Label34") || d.visible("Label37") || d.visible("Text1"));
    EXPECT_EQ(d.form().window().caption, "Ferosal");
    EXPECT_EQ(caption("Label32"), "E-menn ema ar peder c'harotenn ?");
    EXPECT_EQ(caption("Label33"), "");
    EXPECT_EQ(caption("Label5"), "Taolioù-añsi");
    EXPECT_EQ(caption("Frame1"), "Kont");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_EQ(caption("Label35"), "zero");
    EXPECT_EQ(d["Text1"].text, "0");
    EXPECT_EQ(caption("N_Newez"), "&Newez");  // message 32 of the load is overwritten by the round's 19
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"102"});
    EXPECT_TRUE(d["Timer1"].enabled());
    EXPECT_EQ(d["Image15"].left, 0);
    for (const auto& cell : cellNames()) {
        // A cell's caption is its state: "1" hides a carrot, "0" is empty and, once found, it
        // becomes "2". The expectations below read that state straight from the captions.
        const bool carrot = std::find(kTopRowCarrots.begin(), kTopRowCarrots.end(), cell) != kTopRowCarrots.end();
        EXPECT_EQ(caption(cell), carrot ? "1" : "0") << cell;
        // Text and background share one colour, so the state sits in the caption without being
        // readable on screen.
        EXPECT_EQ(d[cell].foreColor, d[cell].backColor) << cell << " shows its state";
    }
    for (const char* tray : {"Image1", "Image2", "Image3", "Image4", "Label1", "Label2", "Label3", "Label4"})
        EXPECT_FALSE(d.visible(tray)) << tray;
    EXPECT_TRUE(visibleAnimals().empty());
    EXPECT_FALSE(d.visible("Image13") || d.visible("Image14") || d.visible("Image16") || d.visible("Label41") || d.visible("Label42"));
}

// Every cell's miss code: the sound heard, the animal shown and its name.
TEST_F(AmbreloTest, EachCellMissesWithItsOwnCode) {
    struct Animal {
        const char* picture;
        const char* name;
    };
    const std::map<int, Animal> animals{{2, {"Image5", "Ar c'hi"}},     {3, {"Image6", "Ar vuoc'h"}},
                                        {4, {"Image7", "Ar c'hazh"}},   {5, {"Image9", "Ar pemoc'h"}},
                                        {6, {"Image8", "Ar marc'h"}},   {7, {"Image10", "Ar c'houkou"}},
                                        {8, {"Image11", "An dañvad"}},  {9, {"Image12", "Ar valum"}}};
    // The codes run 2 to 9 in the order of `cellNames()` and start over, up to the last two cells:
    // index 22 has 8, then index 23 has 6 and index 24 has 9 where the cycle would give 9 and 2. A
    // formula such as 2 + i % 8 would therefore fail for those two.
    const int codes[25] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 6, 9};
    // Overwriting the carrots of the start layout turns all 25 cells into misses; otherwise the
    // top-row carrots would count as finds and the fourth would end the round.
    for (const auto& cell : cellNames()) d[cell].caption = "0";
    for (std::size_t i = 0; i < cellNames().size(); ++i) {
        SCOPED_TRACE(cellNames()[i]);
        const Animal& animal = animals.at(codes[i]);
        d["Label38"].caption = "0";  // never reach the twentieth miss
        d.click(cellNames()[i]);
        EXPECT_EQ(d.lastSound(), std::to_string(codes[i]));
        // One picture and no more: the animal of the previous pass has to be gone although no lap
        // end came between the clicks.
        EXPECT_EQ(visibleAnimals(), std::vector<std::string>{animal.picture});
        EXPECT_EQ(caption("Label36"), animal.name);
        EXPECT_TRUE(d.visible("Label36"));
        // A miss leaves the state at "0", which is why the same cell can be missed again.
        EXPECT_EQ(caption(cellNames()[i]), "0");
        EXPECT_EQ(caption("Label38"), "1");
    }
}

TEST_F(AmbreloTest, FindsFillTheTrayInOrder) {
    const char* sentences[] = {"Setu an heni gentañ.", "Setu an eil.", "Setu an deirved."};
    const char* counts[] = {"Ur garotenn", "Diw garotenn", "Teir c'harotenn"};
    // Stops at three, because the fourth find ends the round and replaces the sentence in
    // `Label33`.
    for (int n = 1; n <= 3; ++n) {
        const auto mark = d.soundMark();
        d.click(kTopRowCarrots[n - 1]);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"100"});
        EXPECT_EQ(d["Text1"].text, std::to_string(n));
        EXPECT_TRUE(d.visible("Image" + std::to_string(n)) && d.visible("Label" + std::to_string(n)));
        EXPECT_EQ(caption("Label" + std::to_string(n)), counts[n - 1]);
        EXPECT_EQ(caption("Label33"), sentences[n - 1]);
        EXPECT_EQ(caption(kTopRowCarrots[n - 1]), "2");
        // Green on green marks the find and keeps the "2" unreadable, as the matching colours did
        // before the click.
        EXPECT_EQ(d[kTopRowCarrots[n - 1]].backColor, kGreen);
        EXPECT_EQ(d[kTopRowCarrots[n - 1]].foreColor, kGreen);
    }
    EXPECT_FALSE(d.visible("Image4"));
    EXPECT_EQ(caption("Label38"), "0");
}

TEST_F(AmbreloTest, FoundCellsAndRepeatedMissesFollowTheCellRule) {
    find(1);
    auto mark = d.soundMark();
    d.click("Label6");  // found: nothing at all
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(d["Text1"].text, "1");
    EXPECT_EQ(caption("Label38"), "0");
    miss(2, "Label11");  // an empty cell counts every time, with its own code
    // The mark dates from before the click on the found cell, so exactly two sounds also confirms
    // that click was silent.
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(caption("Label38"), "2");
    EXPECT_EQ(caption("Label35"), "daou");
    // One carrot is found, so the line speaks of the second one; the two misses do not move it on.
    EXPECT_EQ(caption("Label33"), "An eil n'eo ket amañ.");
}

TEST_F(AmbreloTest, FourthFindWinsWithTheRam) {
    // The miss puts an animal on screen and 1 in the counter, so the checks below can show that
    // the win clears the animal but keeps the count.
    miss(1);
    find(3);
    const auto mark = d.soundMark();
    d.click("Label9");
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"100", "101"}));  // the win sound cuts the find
    EXPECT_EQ(d["Text1"].text, "4");
    EXPECT_TRUE(d.visible("Image4") && d.visible("Label4"));
    EXPECT_EQ(caption("Label4"), "Peder c'harotenn");
    EXPECT_EQ(caption("Label32"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label33"), "Waet eo ar maout genoc'h !");
    EXPECT_EQ(d["Label32"].foreColor, kGreen);
    EXPECT_EQ(d["Label33"].foreColor, kGreen);
    EXPECT_EQ(caption("Label36"), "Ar maout");
    EXPECT_TRUE(d.visible("Image13") && d.visible("Image14"));
    EXPECT_TRUE(visibleAnimals().empty());
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_EQ(d["Label5"].foreColor, kGreen);
    EXPECT_EQ(caption("Label38"), "1");
    for (const auto& cell : cellNames()) {
        // The win blanks the grid, the three earlier finds included; the cell that won is the one
        // left with "2".
        EXPECT_EQ(caption(cell), cell == "Label9" ? "2" : "") << cell;
        EXPECT_EQ(d[cell].backColor, kGreen) << cell;
        // Unlike after a loss, the cells stay enabled, so what stops further play is their state
        // and not a lock.
        EXPECT_TRUE(d[cell].enabled()) << cell;
    }
}

// The large ram is a whole picture over the grid: no cell shows around it
// or through it.
TEST_F(AmbreloTest, AtTheWinTheRamHidesTheWholeGrid) {
    find(4);
    const frame::Control& ram = d["Image14"];
    ASSERT_TRUE(ram.visible);
    for (const auto& cell : cellNames()) {
        const frame::Control& c = d[cell];
        // Shared edges are allowed: a cell may end exactly where the ram does, but not one twip
        // beyond.
        EXPECT_TRUE(c.left >= ram.left && c.top >= ram.top && c.left + c.width <= ram.left + ram.width &&
                    c.top + c.height <= ram.top + ram.height)
            << cell;
    }
    const auto paint = d.program().painter(ram.picture.source);
    ASSERT_TRUE(paint);
    // Control sizes are in twips and the canvas is in pixels, 15 twips to a pixel, so a width of
    // 975 would give 65.
    frame::art::Canvas shown(ram.width / 15, ram.height / 15);  // stretched: painted at the size shown
    paint(shown);
    // The top byte of a pixel is its alpha; 255 throughout means no pixel lets the grid show
    // through.
    EXPECT_TRUE(std::all_of(shown.pixels().begin(), shown.pixels().end(), [](frame::art::Argb px) { return px >> 24 == 255; }));
}

TEST_F(AmbreloTest, NothingCountsAfterTheWin) {
    find(4);
    const auto mark = d.soundMark();
    d["Image14"].visible = false;  // let the clicks reach the cells under the ram
    // `Label9` still holds "2" and the other two are blank, so both states left by a win are
    // tried, on cells that are still enabled.
    for (const char* cell : {"Label9", "Label10", "Label31"}) d.click(cell);
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(d["Text1"].text, "4");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_EQ(caption("Label33"), "Waet eo ar maout genoc'h !");
}

TEST_F(AmbreloTest, TwentiethMissLosesAndLocksTheGrid) {
    // Two finds leave `Label8` with its carrot, so the loss screen can be checked for found,
    // missed and empty cells alike.
    find(2);
    // Nineteen is the last count at which the round goes on; the running timer below confirms it.
    miss(19, "Label31");
    EXPECT_EQ(caption("Label38"), "19");
    EXPECT_TRUE(d["Timer1"].enabled());
    const auto mark = d.soundMark();
    d.click("Label25");  // miss code 5: the pig
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"5", "103"}));  // the loss sound cuts the pig
    EXPECT_EQ(caption("Label38"), "20");
    EXPECT_EQ(caption("Label35"), "ugent");
    EXPECT_EQ(caption("Label32"), "Siwazh ! Kollet ho peus !");
    EXPECT_EQ(caption("Label33"), "Laoskit ho tro !");
    EXPECT_EQ(d["Label32"].foreColor, kYellow);
    EXPECT_EQ(visibleAnimals(), std::vector<std::string>{"Image9"});
    EXPECT_EQ(caption("Label36"), "Ar pemoc'h");
    EXPECT_FALSE(d["Timer1"].enabled());
    for (const auto& cell : cellNames()) {
        EXPECT_EQ(d[cell].backColor, kGrey) << cell;
        EXPECT_FALSE(d[cell].enabled()) << cell;
    }
    EXPECT_EQ(caption("Label6"), "2");
    // The grey background now differs from the text colours, so the loss reveals the states: found
    // carrots in green, the ones not found in white.
    EXPECT_EQ(d["Label6"].foreColor, kGreen);
    EXPECT_EQ(caption("Label8"), "1");
    EXPECT_EQ(d["Label8"].foreColor, kWhite);
    EXPECT_EQ(caption("Label31"), "0");

    d.click("Label31");
    d.click("Label8");
    EXPECT_EQ(caption("Label38"), "20");
    EXPECT_EQ(d["Text1"].text, "2");
    // 20000 ms would span two lap ends, at 9200 and 18400, if the timer were still running.
    d.advance(20000);
    EXPECT_EQ(visibleAnimals(), std::vector<std::string>{"Image9"});  // no lap end hides it any more
}

TEST_F(AmbreloTest, NineteenMissesThenFourFindsStillWin) {
    // The highest miss count that does not lose; the finds that follow must leave it at 19.
    miss(19);
    find(4);
    EXPECT_EQ(caption("Label32"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label38"), "19");
    EXPECT_EQ(caption("Label35"), "naonteg");
}

TEST_F(AmbreloTest, MissLineNamesTheNextCarrotToFind) {
    const char* lines[] = {"An heni gentañ n'eo ket amañ.", "An eil n'eo ket amañ.", "An deirved n'eo ket amañ.",
                           "Ar bederved n'eo ket amañ."};
    for (int finds = 0; finds < 4; ++finds) {
        // The first pass misses with nothing found, and each later pass finds one carrot
        // beforehand. That makes three finds and four misses in total, so the round stays open to
        // the end.
        if (finds > 0) d.click(kTopRowCarrots[finds - 1]);
        miss(1);
        EXPECT_EQ(caption("Label33"), lines[finds]);
    }
}

TEST_F(AmbreloTest, NewRoundStartsAfreshFromAnyState) {
    find(2);
    miss(3);
    // Ten ticks of 400 move the rabbit to 4000, so the later check for 0 proves a real reset.
    d.advance(4000);
    // Queued before the menu click, because the new round draws its layout while that click is
    // handled.
    d.random({0.96f});  // layout 11
    const auto mark = d.soundMark();
    d.menu("N_Newez");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"102"});
    EXPECT_EQ(d["Text1"].text, "0");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_EQ(caption("Label35"), "zero");
    EXPECT_EQ(caption("Label33"), "");
    EXPECT_EQ(caption("Label36"), "");
    EXPECT_EQ(d["Image15"].left, 0);
    EXPECT_TRUE(visibleAnimals().empty());
    EXPECT_FALSE(d.visible("Image1") || d.visible("Label1"));
    for (const auto& cell : cellNames()) {
        // `Label6` was found in the old round and hides a carrot again in this layout, so its
        // state must go from "2" back to "1" and its colour from green to white.
        const bool carrot = cell == "Label6" || cell == "Label19" || cell == "Label25" || cell == "Label31";
        EXPECT_EQ(caption(cell), carrot ? "1" : "0") << cell;
        EXPECT_EQ(d[cell].backColor, kWhite) << cell;
    }
}

}  // namespace
}  // namespace games::ambrelo
