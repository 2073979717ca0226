/*
 * Reads a metafile's headers, walks its records once to check them, and works out its logical
 * frame and pixel size. All three public readers go through parse, which stores offsets and
 * numbers but no bytes; readMetafile adds the bytes only after parse has accepted them.
 * Records::next is the single place where record lengths are checked, and it serves both this
 * first walk and later playback through Metafile::records.
 */
#include "frame/sdl/metafile/wmf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frame::sdl::wmf {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;

// These readers do not check bounds; each caller compares sizes first.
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

}  // namespace

// An empty result means either a proper end or a stop on bad data, so a caller asks broken()
// afterwards to tell them apart. Both outcomes are remembered, and further calls stay empty.
std::optional<Record> Records::next() {
    if (broken_ || ended_) return std::nullopt;
    // Running out of bytes before the end record is a file cut short.
    const bool headerThere = at_ + 6 <= bytes_.size();
    // The length counts 16-bit words and covers the whole record, including its own two words and
    // the function word. It is held in 64 bits so that doubling it cannot wrap.
    const std::uint64_t words = headerThere ? u32At(bytes_, at_) : 0;
    if (!headerThere || (words >= 3 && words * 2 > bytes_.size() - at_)) {
        broken_ = cut_ = true;
        return std::nullopt;
    }
    // A record shorter than three words could not hold its own length and function, and a length
    // of 0 would keep the walk in one place for ever.
    if (words < 3) {
        broken_ = true;
        return std::nullopt;
    }
    if (u16At(bytes_, at_ + 4) == kEof) {
        ended_ = true;
        return std::nullopt;
    }
    const unsigned function = u16At(bytes_, at_ + 4);
    // A record of 5 words is 10 bytes, of which 6 are length and function, leaving 4 bytes or two
    // parameter words.
    Record record{function, bytes_.subspan(at_ + 6, static_cast<std::size_t>(words * 2 - 6))};
    at_ += static_cast<std::size_t>(words * 2);
    return record;
}

bool looksLikeMetafile(Bytes bytes) { return placeable(bytes) || standardHeader(bytes); }

namespace {

// Everything of the file but its bytes.
std::optional<Metafile> parse(Bytes bytes, int maxSide, PictureFault* why) {
    auto refuse = [why](PictureFault::Kind kind, PixelSize size = {}) {
        if (why) *why = {kind, PictureFormat::Wmf, {size.width, size.height}};
        return std::nullopt;
    };
    using Kind = PictureFault::Kind;
    if (bytes.size() > kMaxMetafileBytes) return refuse(Kind::OverReadCap);
    Metafile file;
    std::size_t header = 0;
    double inch = 0;
    if (placeable(bytes)) {
        if (bytes.size() < kPlaceableBytes) return refuse(Kind::CutShort);
        const double left = i16At(bytes, 6), top = i16At(bytes, 8), right = i16At(bytes, 10), bottom = i16At(bytes, 12);
        inch = u16At(bytes, 14);
        // The value is a divisor below, and 0 in it also stands for a file without a placeable
        // header.
        if (inch == 0) return refuse(Kind::Damaged);
        file.frameLeft = left;
        file.frameTop = top;
        file.frameWidth = right - left;
        file.frameHeight = bottom - top;
        header = kPlaceableBytes;
    }
    const Bytes standard = bytes.subspan(header);
    if (standard.size() < kHeaderBytes) return refuse(Kind::CutShort);
    if (!standardHeader(standard)) return refuse(Kind::Damaged);
    file.objects = u16At(standard, 10);
    file.recordsAt = header + kHeaderBytes;

    // One walk checks every record's length and finds the window of a file
    // that has no placeable header.
    std::optional<Record> origin, extent;
    Records walk(bytes.subspan(file.recordsAt));
    std::size_t count = 0;
    while (auto record = walk.next()) {
        if (++count > kMaxRecords) return refuse(Kind::OverReadCap);
        // Only the first origin and the first extent set the frame; later ones matter just while
        // the records are played.
        if (record->function == kSetWindowOrg && !origin && record->has(2)) origin = record;
        if (record->function == kSetWindowExt && !extent && record->has(2)) extent = record;
    }
    if (walk.broken()) return refuse(walk.cut() ? Kind::CutShort : Kind::Damaged);

    if (inch != 0) {
        if (file.frameWidth <= 0 || file.frameHeight <= 0) return refuse(Kind::Damaged);
        // A box 2880 units wide at 1440 units an inch is 2 inches, so 192 pixels. The result is
        // cut, not rounded, and a box under one pixel becomes 0 and is refused below.
        file.size = {static_cast<int>(file.frameWidth * 96 / inch), static_cast<int>(file.frameHeight * 96 / inch)};
    } else {
        if (!extent) return refuse(Kind::Damaged);
        // Both records hold y before x.
        file.frameWidth = extent->i16(1);
        file.frameHeight = extent->i16(0);
        if (origin) {
            file.frameLeft = origin->i16(1);
            file.frameTop = origin->i16(0);
        }
        // An extent may be negative for a mirrored axis. The frame keeps the sign for drawing,
        // while the size on screen needs the magnitude.
        const double w = std::abs(file.frameWidth), h = std::abs(file.frameHeight);
        if (w == 0 || h == 0) return refuse(Kind::Damaged);
        // An extent of 1280 by 480 gives factors 1, 0.5 and 1; the least, 0.5, makes it 640 by
        // 240. The 1.0 keeps small pictures from being enlarged.
        const double shrink = std::min({1.0, kUnplacedFit.width / w, kUnplacedFit.height / h});
        file.size = {std::max(1, static_cast<int>(std::lround(w * shrink))), std::max(1, static_cast<int>(std::lround(h * shrink)))};
    }
    if (file.size.width < 1 || file.size.height < 1) return refuse(Kind::Damaged);
    if (file.size.width > maxSide || file.size.height > maxSide) return refuse(Kind::TooManyPixels, file.size);
    return file;
}

}  // namespace

std::optional<Metafile> readMetafile(Bytes bytes, int maxSide, PictureFault* why) {
    auto file = parse(bytes, maxSide, why);
    if (file) file->bytes.assign(bytes.begin(), bytes.end());
    return file;
}

std::optional<Metafile> readMetafile(std::vector<std::uint8_t> owned, int maxSide, PictureFault* why) {
    auto file = parse(owned, maxSide, why);
    // The move is possible after parsing because the Metafile holds no spans, only an offset to
    // its first record.
    if (file) file->bytes = std::move(owned);
    return file;
}

std::optional<PixelSize> metafileSize(Bytes bytes, int maxSide, PictureFault* why) {
    const auto file = parse(bytes, maxSide, why);
    if (!file) return std::nullopt;
    return file->size;
}

}  // namespace frame::sdl::wmf
