/*
 * Builds metafiles and bitmaps in memory, reads and draws them, and checks single pixels, sizes,
 * fault kinds and processor time. Most tests walk a table of cases: a Builder appends records,
 * readMetafile turns the bytes into a metafile or a fault, drawMetafile paints it on a canvas, and
 * expectPixels compares chosen points. Helpers such as square() and filled() fix the starting
 * state, so a case spells out just what differs. The order of the records matters, because a shape
 * is painted with the objects, modes and window set before it. The Dib test skips the metafile and
 * hands Dib::read raw bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <numbers>
#include <string>

#include "frame/sdl/metafile/wmf_dib.h"
#include "frame/sdl/metafile/wmf_play.h"
#include "frame/sdl/tests/wmf_builder.h"

namespace frame::sdl::wmf {
namespace {

using testing::Builder;
using testing::colourRef;
using testing::dib24;

// Processor time of the calling thread.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The colour a probe expects where nothing was painted. A white probe is a different claim: white
// was drawn there.
constexpr art::Argb kNone = art::kTransparent;
constexpr art::Argb kRed = art::rgb(255, 0, 0), kGreen = art::rgb(0, 255, 0), kBlue = art::rgb(0, 0, 255);
constexpr art::Argb kWhite = art::rgb(255, 255, 255), kBlack = art::rgb(0, 0, 0), kYellow = art::rgb(255, 255, 0);
// Colours as the builder writes them into a file. The canvas uses art::Argb, so a Ref constant in
// a probe, or a canvas colour in a record, would be wrong.
constexpr std::uint32_t kRedRef = colourRef(255, 0, 0), kGreenRef = colourRef(0, 255, 0), kBlueRef = colourRef(0, 0, 255);
// Pens and brushes number their styles separately: 1 is a dashed pen but an empty brush, and 0 is
// solid for both.
constexpr int kSolid = 0, kNullPen = 5, kDash = 1, kNullBrush = 1, kHatched = 2;

// 100 × 100 logical units on 100 × 100 pixels: one unit, one pixel.
Builder square() { return Builder().placeable(0, 0, 100, 100, 96); }
// A brush and no pen, selected.
Builder filled(std::uint32_t colour) { return square().pen(kNullPen, 0, 0).brush(kSolid, colour).select(0).select(1); }

// The 2 × 2 bitmap red, green over blue, white.
std::vector<std::uint8_t> quarters() { return dib24({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}); }

// Reads and draws in one step for tests whose file must be readable. GoogleTest's ASSERT macros
// need a function returning void, so a refusal is recorded with ADD_FAILURE and a blank canvas of
// the requested size goes back, which the probes can still be run against.
art::Canvas draw(const Builder& b, int w = 100, int h = 100) {
    auto file = readMetafile(b.bytes(), 4096);
    if (!file) {
        ADD_FAILURE() << "the metafile was refused";
        return art::Canvas(w, h);
    }
    return drawMetafile(*file, w, h);
}

// Colours are compared as eight hex digits, so that a failed probe prints its alpha, red, green
// and blue bytes instead of one decimal number.
std::string hex(art::Argb c) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", c);
    return text;
}

struct Probe {
    int x, y;
    art::Argb colour;
};

// EXPECT rather than ASSERT, so that one wrong pixel does not hide the others; the coordinates in
// the message tell which probe failed.
void expectPixels(const art::Canvas& c, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) EXPECT_EQ(hex(c.at(p.x, p.y)), hex(p.colour)) << "at " << p.x << ", " << p.y;
}

// One case for each kind of shape or drawing mode, with probes on both sides of an edge where the
// exact pixel matters.
TEST(Metafile, DrawsTheRecordsOfDrawings) {
    // The box has its centre at 50, 50 and a radius of 40, and the arc runs from its right end to
    // its top. Pie and chord differ at 60, 40: it lies in the sector but on the centre's side of
    // the line from 90, 50 to 50, 10, so the pie paints it and the chord does not.
    const auto arcFrom = [](unsigned function, Builder b) {
        return b.arcLike(function, 10, 10, 90, 90, {90, 50}, {50, 10});  // the upper right quarter
    };
    struct Case {
        const char* what;
        Builder file;
        std::initializer_list<Probe> probes;
    };
    // Right and bottom edges are exclusive: a rectangle from 20 to 80 has its last outline pixel
    // at 79 and leaves 80 untouched. The inner nested square runs the same way round as the outer
    // one, so its middle counts two windings, which is even and a hole under the alternate rule,
    // but not zero and so filled under the winding rule. The set pixel record holds the colour's
    // low word, its high word, then y before x: 7, 5 lands at x 5, y 7.
    const Case cases[] = {
        {"polygon", filled(kRedRef).polygon({{10, 10}, {90, 10}, {50, 90}}), {{50, 30, kRed}, {15, 80, kNone}, {50, 95, kNone}}},
        {"ellipse with its outline",
         square().pen(kSolid, 1, 0).brush(kSolid, kBlueRef).select(0).select(1).ellipse(10, 10, 90, 90),
         {{50, 50, kBlue}, {12, 12, kNone}, {10, 50, kBlack}, {89, 50, kBlack}, {8, 50, kNone}, {90, 50, kNone}}},
        {"wide polyline, never filled",
         square().pen(kSolid, 6, kGreenRef).brush(kSolid, kRedRef).select(0).select(1).polyline({{10, 10}, {90, 10}, {90, 90}}),
         {{50, 10, kGreen}, {50, 12, kGreen}, {88, 50, kGreen}, {50, 17, kNone}, {70, 30, kNone}}},
        {"rectangle with the default pen and brush", square().rectangle(20, 20, 80, 80),
         {{50, 50, kWhite}, {20, 50, kBlack}, {79, 50, kBlack}, {50, 79, kBlack}, {80, 50, kNone}, {50, 80, kNone}}},
        {"line from the current position", square().moveTo(10, 10).lineTo(90, 10),
         {{10, 10, kBlack}, {50, 10, kBlack}, {50, 11, kNone}, {95, 10, kNone}}},
        {"nested squares, alternate rule", filled(kRedRef).polyPolygon({{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}}),
         {{15, 50, kRed}, {50, 50, kNone}}},
        {"nested squares, winding rule",
         filled(kRedRef).fillMode(true).polyPolygon({{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}}),
         {{15, 50, kRed}, {50, 50, kRed}}},
        {"hatch on a transparent background",
         square().pen(kNullPen, 0, 0).brush(kHatched, kRedRef, 0).select(0).select(1).backgroundMode(false).rectangle(0, 0, 100, 100),
         {{50, 40, kRed}, {50, 41, kNone}}},
        {"hatch on an opaque background",
         square().pen(kNullPen, 0, 0).brush(kHatched, kRedRef, 0).select(0).select(1).backgroundColour(colourRef(255, 255, 0)).rectangle(0, 0, 100, 100),
         {{50, 40, kRed}, {50, 41, kYellow}}},
        {"null brush", square().pen(kSolid, 1, 0).brush(kNullBrush, kRedRef).select(0).select(1).rectangle(20, 20, 80, 80),
         {{50, 50, kNone}, {20, 50, kBlack}}},
        {"pie", arcFrom(kPie, filled(kRedRef)), {{70, 30, kRed}, {60, 40, kRed}, {30, 30, kNone}, {30, 70, kNone}, {70, 70, kNone}}},
        {"chord", arcFrom(kChord, filled(kRedRef)), {{75, 25, kRed}, {60, 40, kNone}, {30, 70, kNone}}},
        {"arc, an outline only", arcFrom(kArc, square()), {{50, 10, kBlack}, {89, 50, kBlack}, {70, 30, kNone}, {10, 50, kNone}}},
        {"round rectangle", filled(kRedRef).roundRect(10, 10, 90, 90, 40, 40), {{11, 11, kNone}, {50, 11, kRed}, {50, 50, kRed}}},
        {"clip rectangle", filled(kRedRef).intersectClip(0, 0, 50, 100).rectangle(0, 0, 100, 100), {{25, 50, kRed}, {75, 50, kNone}}},
        {"dashed pen", square().pen(kDash, 1, 0).select(0).backgroundMode(false).moveTo(0, 50).lineTo(100, 50),
         {{2, 50, kBlack}, {20, 50, kNone}, {26, 50, kBlack}}},
        {"set pixel", square().record(kSetPixel, {0xFF, 0, 7, 5}), {{5, 7, kRed}, {6, 7, kNone}}},
    };
    for (const auto& k : cases) {
        // Names the case in the output of a failure below, which would otherwise show just the
        // shared helper.
        SCOPED_TRACE(k.what);
        expectPixels(draw(k.file), k.probes);
    }
}

// Each case leaves some brush selected after creating, deleting, saving or restoring; the loop
// then fills a rectangle with it, and the middle pixel tells which brush that was.
TEST(Metafile, KeepsTheObjectTableAndSavedStates) {
    struct Case {
        const char* what;
        Builder file;
        art::Argb inside;
    };
    // In filled() the pen takes slot 0 and the brush slot 1, so the next brush gets slot 2. The
    // case restored by its number saves twice, the second time with green selected: going back one
    // state would leave green, while state 1 brings red back. The table that grows is declared
    // with no slots and then takes two objects.
    const Case cases[] = {
        // Green takes slot 1; once red is deleted, blue takes slot 0 again.
        {"a new object takes the lowest free slot",
         square().pen(kNullPen, 0, 0).select(0).remove(0).brush(kSolid, kRedRef).brush(kSolid, kGreenRef).remove(0).brush(kSolid, kBlueRef).select(0),
         kBlue},
        {"selecting a deleted object changes nothing", filled(kRedRef).remove(1).select(1), kRed},
        {"a restored state brings its brush back",
         filled(kRedRef).save().brush(kSolid, kGreenRef).select(2).restore(-1), kRed},
        {"a state restored by its number", filled(kRedRef).save().brush(kSolid, kGreenRef).select(2).save().restore(1), kRed},
        {"a full table grows", square().objects(0).pen(kNullPen, 0, 0).brush(kSolid, kGreenRef).select(0).select(1), kGreen},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases are const and rectangle() appends to its builder, so the shape goes onto a
        // copy. It has to be the last record to be painted with the final state.
        Builder file = k.file;
        expectPixels(draw(file.rectangle(0, 0, 100, 100)), {{50, 50, k.inside}});
    }
}

// A logical point lands at (point - origin) / extent × canvas size, unless the mapping mode says
// otherwise.
TEST(Metafile, MapsTheWindowOntoTheWholeCanvas) {
    struct Case {
        const char* what;
        Builder file;
        int width, height;
        std::initializer_list<Probe> probes;
    };
    // The mirrored window starts at 100 with an extent of -100, so x from 0 to 20 lands on pixels
    // 100 down to 80. A window of 100 × 50 on a square canvas keeps a scale of 1 both ways when
    // isotropic, leaving the lower half empty, and is doubled in height when anisotropic. In text
    // mode the extent of 1000 must not count: it would shrink the 50 unit square to 5 pixels, and
    // the probe at 25, 25 would miss it.
    const Case cases[] = {
        // The rectangle is the top left quarter of the window.
        {"window origin and extent", filled(kRedRef).windowOrg(100, 100).windowExt(200, 200).rectangle(100, 100, 200, 200), 100, 100,
         {{25, 25, kRed}, {75, 25, kNone}, {25, 75, kNone}}},
        {"stretched to another shape", filled(kRedRef).ellipse(0, 0, 100, 100), 300, 60,
         {{150, 30, kRed}, {150, 1, kRed}, {2, 30, kRed}, {297, 30, kRed}, {3, 3, kNone}, {296, 56, kNone}}},
        {"isotropic keeps units square", filled(kRedRef).mapMode(7).windowExt(100, 50).rectangle(0, 0, 100, 50), 100, 100,
         {{50, 25, kRed}, {50, 75, kNone}}},
        {"anisotropic fills both ways", filled(kRedRef).mapMode(8).windowExt(100, 50).rectangle(0, 0, 100, 50), 100, 100,
         {{50, 25, kRed}, {50, 75, kRed}}},
        {"a mirrored window", filled(kRedRef).windowOrg(100, 0).windowExt(-100, 100).rectangle(0, 0, 20, 100), 100, 100,
         {{90, 50, kRed}, {10, 50, kNone}}},
        {"the text mode keeps the frame's scale", filled(kRedRef).mapMode(1).windowExt(1000, 1000).rectangle(0, 0, 50, 50), 100, 100,
         {{25, 25, kRed}, {75, 75, kNone}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        expectPixels(draw(k.file, k.width, k.height), k.probes);
    }
}

TEST(Metafile, StretchesBitmapsIntoPlace) {
    struct Case {
        const char* what;
        Builder file;
        std::initializer_list<Probe> probes;
    };
    // Into a box 40 pixels wide, each bitmap pixel becomes a 20 × 20 block, so 30 falls in the
    // first and 50 in the second. A width of -40 from x 60 covers the same 20 to 60 with the
    // columns swapped. A source height of 1 takes the bottom row, blue and white. The pattern
    // brush repeats every two pixels: 3, 3 is the bitmap's 1, 1, white.
    const Case cases[] = {
        {"into a box", square().stretchDib(quarters(), 20, 20, 40, 40, 2, 2),
         {{30, 30, kRed}, {50, 30, kGreen}, {30, 50, kBlue}, {50, 50, kWhite}, {10, 10, kNone}, {61, 50, kNone}}},
        {"mirrored", square().stretchDib(quarters(), 60, 20, -40, 40, 2, 2), {{30, 30, kGreen}, {50, 30, kRed}, {30, 50, kWhite}}},
        {"the lower half only", square().stretchDib(quarters(), 0, 0, 100, 100, 2, 1), {{25, 50, kBlue}, {75, 50, kWhite}}},
        {"as a pattern brush", square().pen(kNullPen, 0, 0).patternBrush(quarters()).select(0).select(1).rectangle(0, 0, 100, 100),
         {{0, 0, kRed}, {1, 0, kGreen}, {0, 1, kBlue}, {3, 3, kWhite}, {2, 2, kRed}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        expectPixels(draw(k.file), k.probes);
    }
}

// With a placeable header the size is units / units an inch × 96: 2880 / 1440 is 2 inches, 192
// pixels, and 300 / 600 is half an inch, 48 pixels. Without one the window's extent serves, its
// sign dropped; 6400 × 2400 comes down by ten on both sides, which keeps its shape.
TEST(Metafile, TakesItsSizeFromThePlaceableHeaderOrTheWindow) {
    struct Case {
        const char* what;
        Builder file;
        PixelSize size;
    };
    const Case cases[] = {
        {"placeable, 2 × 1 inches", Builder().placeable(0, 0, 2880, 1440, 1440), {192, 96}},
        {"placeable, away from the origin", Builder().placeable(-100, 50, 200, 350, 600), {48, 48}},
        {"no placeable header: the window extent", Builder().windowOrg(0, 0).windowExt(300, 200), {300, 200}},
        {"a large window fits the screen", Builder().windowExt(6400, 2400), {640, 240}},
        {"a mirrored window", Builder().windowExt(-200, -100), {200, 100}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto file = readMetafile(k.file.bytes(), 4096);
        // Has to be ASSERT, since the lines below dereference the result.
        ASSERT_TRUE(file);
        EXPECT_EQ(file->size.width, k.size.width);
        EXPECT_EQ(file->size.height, k.size.height);
    }
}

// Whole words, so that a record's length can lie.
std::vector<std::uint8_t> withTooManyRecords() {
    Builder b = square();
    testing::Words moves;
    // Each record is the smallest there is: a length of 3 words, low word first, and a function
    // number without parameters. Counting up to and including kMaxRecords puts the file one record
    // over the limit.
    for (std::size_t i = 0; i <= kMaxRecords; ++i) moves.insert(moves.end(), {3, 0, kRealizePalette});
    return b.raw(moves).bytes();
}

// A file that cannot be read whole is refused with the kind of fault, which tells a file that ends
// too early from one whose contents make no sense.
TEST(Metafile, RefusesBrokenFiles) {
    using Kind = PictureFault::Kind;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Kind why;
    };
    std::vector<std::uint8_t> badVersion = square().bytes();
    // The placeable header takes 22 bytes; the version is the third word of the header behind it,
    // 4 bytes in.
    badVersion[22 + 4] = 0x07;
    std::vector<std::uint8_t> cut = square().bytes();
    // Keeps the placeable header and 8 of the 18 bytes of the header that follows.
    cut.resize(30);
    std::vector<std::uint8_t> noEnd = square().rectangle(0, 0, 10, 10).bytes();
    noEnd.resize(noEnd.size() - 6);  // the end record
    std::vector<std::uint8_t> cutRecordHeader = noEnd;
    // The rectangle record is 14 bytes long, a header of 6 and four words of corners, so 2 bytes
    // of it stay: not even its length is complete.
    cutRecordHeader.resize(noEnd.size() - 12);
    // A high word of 0x8000 claims 2^31 words, which is 2^32 bytes and wraps to zero in 32 bits;
    // the reader has to see a record past the end, not an empty one. The frame far too big spans
    // 64,000 units at 10 an inch, which is 6,400 inches or 614,400 pixels a side.
    const Case cases[] = {
        {"a record running past the end", square().raw({200, 0, kPolygon, 1, 0, 0}).bytes(), Kind::CutShort},
        {"a record shorter than its own header", square().raw({2, 0, kPolygon}).bytes(), Kind::Damaged},
        {"a length of more than 2^31 words", square().raw({0, 0x8000, kPolygon}).bytes(), Kind::CutShort},
        {"the header cut short", cut, Kind::CutShort},
        {"no end record after a whole record", noEnd, Kind::CutShort},
        {"cut inside a record's header", cutRecordHeader, Kind::CutShort},
        {"no records and no end", [] { auto b = square().bytes(); b.resize(b.size() - 6); return b; }(), Kind::CutShort},
        {"an unknown header version", badVersion, Kind::Damaged},
        {"a frame of no width", Builder().placeable(10, 0, 10, 100, 96).bytes(), Kind::Damaged},
        {"a frame turned inside out", Builder().placeable(100, 0, 0, 100, 96).bytes(), Kind::Damaged},
        {"no units an inch", Builder().placeable(0, 0, 100, 100, 0).bytes(), Kind::Damaged},
        {"a frame far too big", Builder().placeable(-32000, -32000, 32000, 32000, 10).bytes(), Kind::TooManyPixels},
        {"no placeable header and no window", Builder().rectangle(0, 0, 10, 10).bytes(), Kind::Damaged},
        {"no placeable header and an empty window", Builder().windowExt(0, 100).bytes(), Kind::Damaged},
        {"too many records", withTooManyRecords(), Kind::OverReadCap},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Declared inside the loop, so that a fault left by one case cannot pass for the next
        // one's.
        PictureFault why;
        EXPECT_FALSE(readMetafile(k.bytes, 4096, &why));
        EXPECT_EQ(why.kind, k.why) << describe(why);
    }
}

// Broken records inside a readable file are passed over: the rectangle drawn
// after them still shows, and nothing else does.
TEST(Metafile, PassesOverBrokenRecords) {
    const auto dib = quarters();
    // A row of two 24-bit pixels is 6 bytes padded to 8, so dropping 4 leaves the last stored row
    // incomplete.
    const std::vector<std::uint8_t> cutDib(dib.begin(), dib.end() - 4);
    std::vector<std::uint8_t> hugeDib = dib;
    // Bytes 4 to 7 hold the width, low byte first. It becomes 0x7FFFFFFF, the largest signed
    // 32-bit number, so a row size worked out from it in 32 bits would overflow.
    hugeDib[4] = hugeDib[5] = hugeDib[6] = 0xFF;
    hugeDib[7] = 0x7F;
    struct Case {
        const char* what;
        Builder file;
    };
    // filled() comes first in each case, so the red brush and the window it sets must survive the
    // broken record for the closing rectangle to come out red and in its place.
    const Case cases[] = {
        {"a polygon counting more points than it holds", filled(kRedRef).record(kPolygon, {1000, 10, 10, 90, 10, 50, 90})},
        {"a polyline counting more points than it holds", filled(kRedRef).record(kPolyline, {60000, 10, 10})},
        {"polygons counting more than they hold", filled(kRedRef).record(kPolyPolygon, {2, 3, 60000, 0, 0, 10, 0, 10, 10})},
        {"more polygons than counts", filled(kRedRef).record(kPolyPolygon, {9000, 3})},
        {"shapes without their corners", filled(kRedRef).record(kRectangle, {5}).record(kEllipse, {}).record(kArc, {1, 2, 3})},
        {"an object number past the table", filled(kRedRef).select(500).select(65535).remove(65535)},
        {"an empty window extent", filled(kRedRef).windowExt(0, 0).windowExt(100, 0)},
        {"a window scaled by nothing", filled(kRedRef).record(kScaleWindowExt, {0, 1, 0, 1})},
        {"states restored that were never saved", filled(kRedRef).restore(-100).restore(40).restore(0)},
        {"a bitmap cut short", filled(kRedRef).stretchDib(cutDib, 0, 0, 100, 100, 2, 2)},
        {"a bitmap with an absurd size", filled(kRedRef).stretchDib(hugeDib, 0, 0, 100, 100, 2, 2)},
        {"an unknown record", filled(kRedRef).record(0x0ABC, {1, 2, 3})},
        {"a text record", filled(kRedRef).record(0x0521, {5, 'a', 'b', 'c', 0, 0})},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Builder file = k.file;
        file.rectangle(40, 40, 60, 60);
        // The outer probes catch a broken record that was drawn after all. The miscounted polygon,
        // for one, would cover 20, 20, because its left edge is at x 15 there; the bitmaps would
        // cover both points.
        expectPixels(draw(file), {{50, 50, kRed}, {20, 20, kNone}, {80, 80, kNone}});
    }
}

// Shapes far larger than the canvas, and a great many of them, cost no more
// than the work the canvas allows.
TEST(Metafile, BoundsTheWorkOfHugeOrManyShapes) {
    // With a window of one unit, a single unit spans the whole canvas, so a corner at 32767 lies
    // nearly 16.8 million pixels away on a canvas of 512.
    Builder file = filled(kRedRef).windowExt(1, 1);
    for (int i = 0; i < 20000; ++i) {
        file.polygon({{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}});
        file.ellipse(-32768, -32768, 32767, 32767);
    }
    // The line crosses the centre of the canvas with a very wide green pen. The centre is expected
    // to stay red, so the drawing must have stopped before it got this far.
    file.pen(kSolid, 30000, kGreenRef).select(2).polyline({{-32768, 0}, {32767, 1}, {0, 32767}});
    const art::Canvas c = draw(file, 512, 512);
    EXPECT_EQ(c.at(256, 256), kRed);
}

// The largest drawings the reader takes: 245 polygons of 32,000 points
// each (31 MB), on a placeable frame of 4000 × 4000 pixels, drawn whole at
// its size, at a window's size and at a thumbnail's, and the part a window
// shows of it. Walking its records costs the same at every size, so the
// smallest canvas must still reach its last polygon.
TEST(Metafile, DrawsTheLargestAcceptedFilesQuicklyAndWhole) {
    Builder file = filled(kRedRef).fillMode(true);
    // Called after the one in square(), and the later frame counts: the width is checked to be
    // 4000 below.
    file.placeable(0, 0, 4000, 4000, 96);
    for (int k = 0; k < 245; ++k) {
        // Sixteen to a row, 240 units apart; k / 16 is meant as integer division. The last one, k
        // = 244, is in column 4 of row 15, so its centre is 1160, 3800, the point probed below.
        const double cx = 200 + (k % 16) * 240, cy = 200 + (k / 16) * 240;
        // The braces make a list of one word, the point count that opens a polygon record.
        // Parentheses would make 32,000 zero words.
        testing::Words points{32000};
        for (int i = 0; i < 32000; ++i) {
            // The radius swings between 30 and 330 in 37 waves, so the outline is long and
            // overlaps its neighbours, while the centre stays at least 30 units inside.
            const double a = 2 * std::numbers::pi * i / 32000, r = 180 + 150 * std::sin(a * 37 + k);
            points.push_back(testing::word(static_cast<int>(cx + r * std::cos(a))));
            points.push_back(testing::word(static_cast<int>(cy + r * std::sin(a))));
        }
        file.record(kPolygon, points);
    }
    const auto bytes = file.bytes();
    // A polygon record takes 64,004 words or 128,008 bytes, and 245 of them about 31.4 million
    // bytes. If the limit is lowered, this fails first and shows that the test's data has to
    // shrink with it.
    ASSERT_LE(bytes.size(), kMaxMetafileBytes);
    const auto metafile = readMetafile(bytes, 4096);
    ASSERT_TRUE(metafile);
    EXPECT_EQ(metafile->size.width, 4000);
    // Times mean something only in an optimised build without sanitizers,
    // and are processor time, so that a busy machine does not stretch them.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    constexpr bool kTimed = false;
#else
    constexpr bool kTimed = true;
#endif
    // The probes are polygon centres scaled to the canvas and rounded down: at 640 × 480, 1160 ×
    // 0.16 is 185 and 3800 × 0.12 is 456. The part shown at full size reaches neither, so its
    // second probe is the centre of polygon 17, at 440, 440.
    struct Case {
        const char* what;
        Fit fit;
        Probe first, last;  // inside the first polygon, and the last one shown
        double seconds;      // at the most
    };
    // At its size, 16 million pixels are filled and 7.8 million outline
    // segments stroked.
    const Case cases[] = {
        {"whole, at its size", Fit::whole({4000, 4000}), {200, 200, kRed}, {1160, 3800, kRed}, 0.8},
        {"whole, at a window's size", Fit::whole({640, 480}), {32, 24, kRed}, {185, 456, kRed}, 0.5},
        {"whole, at a thumbnail's size", Fit::whole({49, 49}), {2, 2, kRed}, {14, 46, kRed}, 0.5},
        {"the part a window shows", {{4000, 4000}, {640, 480}}, {200, 200, kRed}, {440, 440, kRed}, 0.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const double start = threadSeconds();
        // Starts as the opposite of what is expected, so the check below passes just when the call
        // has set it.
        bool whole = false;
        const art::Canvas c = drawMetafile(*metafile, k.fit, &whole);
        const double seconds = threadSeconds() - start;
        EXPECT_EQ(c.width(), k.fit.part.width);
        EXPECT_TRUE(whole);
        // The pixels and the whole flag are checked in every build, the time just where it means
        // something.
        if (kTimed) {
            EXPECT_LT(seconds, k.seconds);
        }
        expectPixels(c, {k.first, k.last});
    }
}

// Where a budget does stop a drawing, the caller is told.
TEST(Metafile, SaysWhenABudgetStopsTheDrawing) {
    Builder file = filled(kRedRef).windowExt(1, 1);
    // Each polygon covers the canvas of 512 × 512, so 20,000 of them ask for more than 5 billion
    // pixels.
    for (int i = 0; i < 20000; ++i) file.polygon({{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}});
    auto metafile = readMetafile(file.bytes(), 4096);
    ASSERT_TRUE(metafile);
    bool whole = true;
    drawMetafile(*metafile, 512, 512, &whole);
    EXPECT_FALSE(whole);
    // The flag is still false from the drawing before, so this also checks that a complete drawing
    // sets it to true. The metafile is a temporary that lives until the end of the statement, long
    // enough for the call.
    drawMetafile(*readMetafile(filled(kRedRef).rectangle(10, 10, 20, 20).bytes(), 4096), 512, 512, &whole);
    EXPECT_TRUE(whole);
}

TEST(Dib, ReadsUncompressedBitmaps) {
    // Header, colour table and rows, as a record holds them.
    auto dib = [](int bpp, int w, int h, std::vector<std::uint32_t> table, std::vector<std::uint8_t> rows,
                  std::uint32_t compression = 0) {
        std::vector<std::uint8_t> b(40, 0);
        // Writes low byte first, as the format stores its numbers, whatever the byte order of the
        // machine.
        auto put32 = [&b](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        put32(0, 40);
        put32(4, static_cast<std::uint32_t>(w));
        // A negative height marks rows stored top down; the cast keeps its bit pattern, so -2 is
        // written as 0xFFFFFFFE.
        put32(8, static_cast<std::uint32_t>(h));
        b[12] = 1;
        b[14] = static_cast<std::uint8_t>(bpp);
        put32(16, compression);
        put32(32, static_cast<std::uint32_t>(table.size()));
        // Entries are four bytes in the order blue, green, red, zero, which is 0xRRGGBB written
        // low byte first.
        for (std::uint32_t c : table)
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(c >> (8 * i)));
        // Rows go in as given, so a case pads each one to a multiple of four bytes itself.
        b.insert(b.end(), rows.begin(), rows.end());
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int x, row;
        art::Argb colour;
    };
    const std::vector<std::uint32_t> rgb{0xFF0000, 0x00FF00, 0x0000FF};
    // 0x40 is 01000000 in binary, so the second pixel has index 1, white. 0x21 holds index 2, then
    // index 1: blue, then green. Of the two 8-bit rows, bottom up makes the last stored one row 0,
    // with index 1, green; top down makes it the first, with index 0, red. 0x7C00 has the upper
    // five of its fifteen colour bits set, which is full red.
    const Case cases[] = {
        {"1 bit", dib(1, 2, 1, {0, 0xFFFFFF}, {0x40, 0, 0, 0}), 1, 0, kWhite},
        {"4 bits, the high half first", dib(4, 2, 1, rgb, {0x21, 0, 0, 0}), 0, 0, kBlue},
        {"4 bits, the low half second", dib(4, 2, 1, rgb, {0x21, 0, 0, 0}), 1, 0, kGreen},
        {"8 bits, bottom up", dib(8, 1, 2, rgb, {0, 0, 0, 0, 1, 0, 0, 0}), 0, 0, kGreen},
        {"8 bits, top down", dib(8, 1, -2, rgb, {0, 0, 0, 0, 1, 0, 0, 0}), 0, 0, kRed},
        {"an index past the table", dib(8, 1, 1, rgb, {7, 0, 0, 0}), 0, 0, kBlack},
        {"16 bits, five a colour", dib(16, 1, 1, {}, {0x00, 0x7C, 0, 0}), 0, 0, kRed},
        {"24 bits", dib(24, 1, 1, {}, {0xFF, 0, 0, 0}), 0, 0, kBlue},
        {"32 bits", dib(32, 1, 1, {}, {0, 0xFF, 0, 0}), 0, 0, kGreen},
        // The three masks follow the header, red in the lowest byte; they
        // are no colour table, so the table's count is put back to none.
        {"32 bits by bit fields",
         [&] { auto b = dib(32, 1, 1, {0xFF, 0xFF00, 0xFF0000}, {0xFF, 0, 0, 0}, 3); b[32] = 0; return b; }(), 0, 0, kRed},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto read = Dib::read(k.bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(hex(read->at(k.x, k.row)), hex(k.colour));
    }

    // Two rows of two 24-bit pixels need 16 bytes and get 8. A table of 0xFFFFFFFF entries would
    // wrap if its size were counted in 32 bits. The last entry has three bytes, too few even for
    // the header's four-byte size.
    const std::vector<std::uint8_t> refused[] = {
        dib(8, 1, 1, rgb, {0, 0, 0, 0}, 1),             // run-length encoded
        dib(2, 1, 1, {}, {0, 0, 0, 0}),                 // no such depth
        dib(24, 2, 2, {}, {0, 0, 0, 0, 0, 0, 0, 0}),    // rows cut short
        dib(8, 0, 1, rgb, {0, 0, 0, 0}),                // no width
        dib(8, 1, 0, rgb, {}),                          // no height
        [&] { auto b = dib(8, 1, 1, rgb, {0, 0, 0, 0}); b[32] = b[33] = b[34] = b[35] = 0xFF; return b; }(),  // a table past the end
        [&] { auto b = dib(8, 1, 1, rgb, {0, 0, 0, 0}); b[0] = 20; return b; }(),                              // an unknown header
        {12, 0, 0},
    };
    int i = 0;
    for (const auto& bytes : refused) {
        // These cases carry no names, so a failure gives the position in the list, counted from 0.
        SCOPED_TRACE(i++);
        EXPECT_FALSE(Dib::read(bytes));
    }
}

}  // namespace
}  // namespace frame::sdl::wmf
