// Windows metafiles as the media tree holds them: the header, the frame the
// drawing is meant to fill and its size on screen, and the records walked
// with every length checked. Nothing here draws (see wmf_play.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/platform.h"
#include "frame/sdl/pictures/picture_fault.h"

namespace frame::sdl::wmf {

using Bytes = std::span<const std::uint8_t>;

// Limits that keep a hostile file cheap: larger files, or files of more
// records, are refused.
constexpr std::size_t kMaxMetafileBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxRecords = std::size_t{1} << 20;
// A metafile without a placeable header says nothing of its size on screen:
// it takes its window extent as pixels, made smaller to fit this box.
constexpr PixelSize kUnplacedFit{640, 480};

// The record functions the reader and the player know by number.
enum Function : unsigned {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kRealizePalette = 0x0035,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kCreatePalette = 0x00F7,
    kCreateBrush = 0x00F8,
    kSetBkColor = 0x0201,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kCreateBitmapIndirect = 0x02FD,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateBitmap = 0x06FE,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// One record: its function number and its parameter words. Reading past the
// parameters gives 0; callers check `has` before they rely on a value.
struct Record {
    unsigned function = 0;
    Bytes params;

    std::size_t words() const { return params.size() / 2; }
    bool has(std::size_t count) const { return words() >= count; }
    std::uint16_t u16(std::size_t word) const {
        return has(word + 1) ? static_cast<std::uint16_t>(params[2 * word] | (params[2 * word + 1] << 8)) : 0;
    }
    std::int16_t i16(std::size_t word) const { return static_cast<std::int16_t>(u16(word)); }
    // Two words, the low one first.
    std::uint32_t u32(std::size_t word) const { return u16(word) | (static_cast<std::uint32_t>(u16(word + 1)) << 16); }
    // The parameters from a word on, to the record's end.
    Bytes from(std::size_t word) const { return word * 2 <= params.size() ? params.subspan(word * 2) : Bytes{}; }
};

// Walks the records that follow the header, up to the end-of-file record. A
// record whose length is too short or runs past the end, or bytes ending
// before the end record, stop the walk and mark the file broken; the last
// two mark it cut short.
class Records {
public:
    explicit Records(Bytes records) : bytes_(records) {}
    std::optional<Record> next();
    bool broken() const { return broken_; }
    bool cut() const { return cut_; }

private:
    Bytes bytes_;
    std::size_t at_ = 0;
    bool broken_ = false;
    bool cut_ = false;
    bool ended_ = false;
};

struct Metafile {
    std::vector<std::uint8_t> bytes;
    std::size_t recordsAt = 0;  // where the first record starts in `bytes`
    // The logical rectangle the picture fills: the placeable header's box,
    // or the first window origin and extent of a file without one.
    double frameLeft = 0, frameTop = 0, frameWidth = 1, frameHeight = 1;
    PixelSize size;             // pixels at 96 dots an inch
    unsigned objects = 0;       // object table slots the header asks for

    Records records() const { return Records(Bytes(bytes).subspan(recordsAt)); }
};

// The placeable key or a standard header's first words.
bool looksLikeMetafile(Bytes bytes);
// nullopt when the header is wrong, a record's length is broken, the file
// is too big or has too many records, or its size is not 1 to `maxSide`
// pixels each way; `why`, when given, then says which. The metafile keeps
// the bytes, moved in when they can be.
std::optional<Metafile> readMetafile(std::vector<std::uint8_t> bytes, int maxSide, PictureFault* why = nullptr);
std::optional<Metafile> readMetafile(Bytes bytes, int maxSide, PictureFault* why = nullptr);
// The size readMetafile would give, without a copy of the bytes.
std::optional<PixelSize> metafileSize(Bytes bytes, int maxSide, PictureFault* why = nullptr);

}  // namespace frame::sdl::wmf
