/*
 * Checks a Windows metafile and works out its frame and its size in pixels before anything is
 * played. readMetafile() reads the optional placeable header, then the standard one, then walks
 * every record once with Records. The frame comes from the placeable header or, failing that, from
 * the first window records, and the bytes move into the result last.
 */
#include "frame/sdl/wmf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frame::sdl::wmf {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;

// Little-endian, whatever the machine. These readers check no bounds, so callers test the size
// first.
std::uint16_t u16At(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
std::int16_t i16At(Bytes b, std::size_t at) { return static_cast<std::int16_t>(u16At(b, at)); }
std::uint32_t u32At(Bytes b, std::size_t at) { return u16At(b, at) | (static_cast<std::uint32_t>(u16At(b, at + 2)) << 16); }

bool placeable(Bytes b) { return b.size() >= 4 && u32At(b, 0) == kPlaceableKey; }

// Memory or disk metafile, header of nine words, either version.
bool standardHeader(Bytes b) {
    if (b.size() < 6) return false;
    const unsigned type = u16At(b, 0), words = u16At(b, 2), version = u16At(b, 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

bool sensible(double w, double h, int maxSide) { return w >= 1 && h >= 1 && w <= maxSide && h <= maxSide; }

}  // namespace

// Ends the walk both at the end record and at a damaged one, so the caller must ask broken()
// afterwards to tell them apart.
std::optional<Record> Records::next() {
    if (broken_ || ended_) return std::nullopt;
    // Running out of bytes before the end record is a file cut short.
    const std::uint64_t words = at_ + 6 <= bytes_.size() ? u32At(bytes_, at_) : 0;
    // The length is in 16-bit words and includes the 6-byte record head, so less than 3 is
    // impossible. A record of 5 words takes 10 bytes and leaves 4 for its parameters. The 64-bit
    // type keeps the doubling from overflowing.
    if (words < 3 || words * 2 > bytes_.size() - at_) {
        broken_ = true;
        return std::nullopt;
    }
    if (u16At(bytes_, at_ + 4) == kEof) {
        ended_ = true;
        return std::nullopt;
    }
    const unsigned function = u16At(bytes_, at_ + 4);
    Record record{function, bytes_.subspan(at_ + 6, static_cast<std::size_t>(words * 2 - 6))};
    at_ += static_cast<std::size_t>(words * 2);
    return record;
}

bool looksLikeMetafile(Bytes bytes) { return placeable(bytes) || standardHeader(bytes); }

std::optional<Metafile> readMetafile(Bytes bytes, int maxSide) {
    // Tested before the copy, so an oversized file costs no memory.
    if (bytes.size() > kMaxMetafileBytes) return std::nullopt;
    return readMetafile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), maxSide);
}

std::optional<Metafile> readMetafile(std::vector<std::uint8_t> owned, int maxSide) {
    const Bytes bytes(owned);
    if (bytes.size() > kMaxMetafileBytes) return std::nullopt;
    Metafile file;
    std::size_t header = 0;
    double inch = 0;
    if (placeable(bytes)) {
        // Also keeps the subspan() below within the bytes.
        if (bytes.size() < kPlaceableBytes) return std::nullopt;
        // Doubles, so that the differences of two 16-bit values cannot overflow.
        const double left = i16At(bytes, 6), top = i16At(bytes, 8), right = i16At(bytes, 10), bottom = i16At(bytes, 12);
        inch = u16At(bytes, 14);
        if (inch == 0) return std::nullopt;
        file.frameLeft = left;
        file.frameTop = top;
        file.frameWidth = right - left;
        file.frameHeight = bottom - top;
        header = kPlaceableBytes;
    }
    const Bytes standard = bytes.subspan(header);
    if (standard.size() < kHeaderBytes || !standardHeader(standard)) return std::nullopt;
    file.objects = u16At(standard, 10);
    file.recordsAt = header + kHeaderBytes;

    // One walk checks every record's length and finds the window of a file
    // that has no placeable header.
    std::optional<Record> origin, extent;
    Records walk(bytes.subspan(file.recordsAt));
    std::size_t count = 0;
    // The first origin and the first extent win; later ones do not change the frame.
    while (auto record = walk.next()) {
        if (++count > kMaxRecords) return std::nullopt;
        if (record->function == kSetWindowOrg && !origin && record->has(2)) origin = record;
        if (record->function == kSetWindowExt && !extent && record->has(2)) extent = record;
    }
    if (walk.broken()) return std::nullopt;

    if (inch != 0) {
        if (file.frameWidth <= 0 || file.frameHeight <= 0) return std::nullopt;
        // Units per inch become pixels at 96 to the inch: a width of 2880 at 1440 units gives 192.
        // The fraction is cut off, so a frame under one pixel becomes 0 and is refused by
        // sensible().
        file.size = {static_cast<int>(file.frameWidth * 96 / inch), static_cast<int>(file.frameHeight * 96 / inch)};
    } else {
        if (!extent) return std::nullopt;
        // Both records hold y before x.
        file.frameWidth = extent->i16(1);
        // An extent may be negative, for a mirrored axis. The frame keeps the sign, and only the
        // size uses absolute values.
        file.frameHeight = extent->i16(0);
        if (origin) {
            file.frameLeft = origin->i16(1);
            file.frameTop = origin->i16(0);
        }
        const double w = std::abs(file.frameWidth), h = std::abs(file.frameHeight);
        if (w == 0 || h == 0) return std::nullopt;
        // One factor for both sides keeps the proportions, and the 1.0 means a small picture is
        // not enlarged. An extent twice kUnplacedFit in width and within it in height is halved
        // both ways.
        const double shrink = std::min({1.0, kUnplacedFit.width / w, kUnplacedFit.height / h});
        file.size = {std::max(1, static_cast<int>(std::lround(w * shrink))), std::max(1, static_cast<int>(std::lround(h * shrink)))};
    }
    if (!sensible(file.size.width, file.size.height, maxSide)) return std::nullopt;
    file.bytes = std::move(owned);
    return file;
}

}  // namespace frame::sdl::wmf
