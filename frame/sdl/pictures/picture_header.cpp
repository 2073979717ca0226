#include "frame/sdl/pictures/picture_header.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "frame/media_file.h"
#include "frame/sdl/metafile/wmf_file.h"

namespace frame::sdl {

namespace {

using Bytes = std::span<const std::uint8_t>;
using Kind = PictureFault::Kind;

unsigned le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
unsigned be16(Bytes b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t le32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool startsWith(Bytes b, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

PictureHeader refused(PictureFormat format, Kind kind, ClaimedSize size = {}) {
    PictureHeader h;
    h.format = format;
    h.fault = {kind, format, size};
    return h;
}

PictureHeader sized(PictureFormat format, long long w, long long h) {
    if (w <= 0 || h <= 0) return refused(format, Kind::Damaged);
    if (w > kMaxPictureSide || h > kMaxPictureSide) return refused(format, Kind::TooManyPixels, {w, h});
    PictureHeader header;
    header.format = format;
    header.size = PixelSize{static_cast<int>(w), static_cast<int>(h)};
    return header;
}

// The bytes given end before the header does: the file goes on, or it is
// cut short.
PictureHeader endsEarly(PictureFormat format, Bytes b, std::size_t fileBytes) {
    PictureHeader h = refused(format, Kind::CutShort);
    h.needsMore = b.size() < fileBytes;
    return h;
}

// As SDL's loader reads them: the oldest header, or any of 40 bytes or more.
// Values no BMP writer uses (a header longer than the longest, more than 64
// bits a pixel, an unknown compression) say the file is damaged, not of a
// kind not read.
PictureHeader bmpHeader(Bytes b, std::size_t fileBytes) {
    constexpr auto bmp = PictureFormat::Bmp;
    if (b.size() < 18) return endsEarly(bmp, b, fileBytes);
    const std::uint32_t headerBytes = le32(b, 14);
    if (headerBytes > 124) return refused(bmp, Kind::Damaged);
    if (headerBytes != 12 && headerBytes < 40) return refused(bmp, Kind::KindNotRead);
    if (b.size() < (headerBytes == 12 ? 26u : 54u)) return endsEarly(bmp, b, fileBytes);
    const BmpLayout layout = bmpLayout(b);
    const auto signed32 = [b](std::size_t at) { return static_cast<long long>(static_cast<std::int32_t>(le32(b, at))); };
    const long long w = headerBytes == 12 ? le16(b, 18) : signed32(18);
    const long long h = headerBytes == 12 ? le16(b, 20) : signed32(22);
    constexpr unsigned kBits[] = {1, 2, 4, 8, 16, 24, 32};
    constexpr unsigned kLastCompression = 13;  // the CMYK ones
    if (layout.bits > 64 || layout.compression > kLastCompression) return refused(bmp, Kind::Damaged);
    if (std::find(std::begin(kBits), std::end(kBits), layout.bits) == std::end(kBits) || layout.compression > 3)
        return refused(bmp, Kind::KindNotRead);
    PictureHeader header = sized(bmp, w, h < 0 ? -h : h);
    if (!header.size) return header;
    // The last row needs no padding after its pixels.
    if (const std::size_t stride = layout.stride(header.size->width)) {
        const std::size_t lastRow = layout.bits < 8 ? (static_cast<std::size_t>(header.size->width) * layout.bits + 7) / 8 : stride;
        if (layout.pixelsAt + stride * static_cast<std::size_t>(header.size->height - 1) + lastRow > fileBytes)
            return refused(bmp, Kind::CutShort);
    }
    // The others go through SDL's loader and exist twice while read.
    if (!layout.direct() && fileBytes > kMaxMediaFileBytes) return refused(bmp, Kind::OverReadCap);
    return header;
}

// The frame header gives the size; the file must go on to its first scan.
PictureHeader jpegHeader(Bytes b, std::size_t fileBytes) {
    constexpr auto jpeg = PictureFormat::Jpeg;
    std::optional<PictureHeader> frame;
    std::size_t at = 2;
    while (true) {
        if (at + 4 > b.size()) return endsEarly(jpeg, b, fileBytes);
        if (b[at] != 0xFF) return refused(jpeg, Kind::Damaged);
        const unsigned marker = b[at + 1];
        if (marker == 0xFF) { ++at; continue; }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }
        if (marker == 0xD9) return refused(jpeg, Kind::Damaged);  // the end before any scan
        if (marker == 0xDA) return frame ? *frame : refused(jpeg, Kind::Damaged);
        const unsigned length = be16(b, at + 2);
        if (length < 2) return refused(jpeg, Kind::Damaged);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (at + 10 > b.size()) return endsEarly(jpeg, b, fileBytes);
            // libjpeg reads neither lossless nor hierarchical frames, nor
            // samples of other than 8 bits.
            constexpr unsigned kUnread[] = {0xC3, 0xC5, 0xC6, 0xC7, 0xCB, 0xCD, 0xCE, 0xCF};
            if (std::find(std::begin(kUnread), std::end(kUnread), marker) != std::end(kUnread) || b[at + 4] != 8)
                return refused(jpeg, Kind::KindNotRead);
            if (b[at + 9] == 0) return refused(jpeg, Kind::Damaged);
            frame = sized(jpeg, be16(b, at + 7), be16(b, at + 5));
            if (!frame->size) return *frame;
            frame->jpegFrameAt = at;
        }
        at += 2 + length;
    }
}

// The screen's size; the file must go on to its first frame.
PictureHeader gifHeader(Bytes b, std::size_t fileBytes) {
    constexpr auto gif = PictureFormat::Gif;
    if (b.size() < 13) return endsEarly(gif, b, fileBytes);
    const PictureHeader header = sized(gif, le16(b, 6), le16(b, 8));
    if (!header.size) return header;
    std::size_t at = 13 + ((b[10] & 0x80) ? 3 * (std::size_t{2} << (b[10] & 7)) : 0);
    while (at < b.size()) {
        if (b[at] == 0x2C) return at + 10 <= b.size() ? header : endsEarly(gif, b, fileBytes);
        if (b[at] != 0x21) return refused(gif, Kind::Damaged);
        // An extension: its label, then sub-blocks up to an empty one.
        at += 2;
        while (at < b.size() && b[at] != 0) at += 1 + b[at];
        ++at;
    }
    return endsEarly(gif, b, fileBytes);
}

PictureHeader metafileHeader(Bytes b, std::size_t fileBytes) {
    if (fileBytes > wmf::kMaxMetafileBytes) return refused(PictureFormat::Wmf, Kind::OverReadCap);
    if (b.size() < fileBytes) return endsEarly(PictureFormat::Wmf, b, fileBytes);
    PictureHeader header;
    header.format = PictureFormat::Wmf;
    header.size = wmf::metafileSize(b, kMaxPictureSide, &header.fault);
    return header;
}

}  // namespace

std::optional<PictureFormat> formatOf(Bytes start) {
    if (startsWith(start, "BM")) return PictureFormat::Bmp;
    if (startsWith(start, "GIF87a") || startsWith(start, "GIF89a")) return PictureFormat::Gif;
    if (startsWith(start, "\xFF\xD8\xFF")) return PictureFormat::Jpeg;
    if (wmf::looksLikeMetafile(start)) return PictureFormat::Wmf;
    return std::nullopt;
}

PictureHeader readPictureHeader(Bytes start, std::size_t fileBytes) {
    if (fileBytes == 0) return refused(PictureFormat::Bmp, Kind::Empty);
    const auto format = formatOf(start);
    if (!format) return refused(PictureFormat::Bmp, Kind::UnknownFormat);
    switch (*format) {
        case PictureFormat::Bmp: return bmpHeader(start, fileBytes);
        case PictureFormat::Gif: return gifHeader(start, fileBytes);
        case PictureFormat::Jpeg: return jpegHeader(start, fileBytes);
        case PictureFormat::Wmf: return metafileHeader(start, fileBytes);
    }
    return refused(*format, Kind::UnknownFormat);
}

BmpLayout bmpLayout(Bytes b) {
    BmpLayout layout;
    layout.headerBytes = le32(b, 14);
    layout.pixelsAt = le32(b, 10);
    if (layout.headerBytes == 12) {
        layout.planes = le16(b, 22);
        layout.bits = le16(b, 24);
    } else {
        layout.planes = le16(b, 26);
        layout.bits = le16(b, 28);
        layout.compression = le32(b, 30);
        layout.topDown = static_cast<std::int32_t>(le32(b, 22)) < 0;
        // The masks follow the common header, and lie inside the longer ones,
        // which alone give an alpha mask.
        const std::size_t masks = layout.headerBytes >= 56 ? 4 : 3;
        if (layout.compression == BmpLayout::kColourMasks && b.size() >= 54 + 4 * masks)
            for (std::size_t i = 0; i < masks; ++i) layout.masks[i] = le32(b, 54 + 4 * i);
    }
    return layout;
}

namespace {

// A mask of one whole byte: which; -1 for none.
int byteOf(std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    return mask != 0 && shift % 8 == 0 && mask >> shift == 0xFF ? shift / 8 : -1;
}

}  // namespace

bool BmpLayout::direct() const {
    if (!(headerBytes == 40 || headerBytes == 108 || headerBytes == 124) || planes != 1) return false;
    if (compression == 0) return bits == 24 || bits == 32;
    if (compression != kColourMasks || bits != 32) return false;
    const std::array<int, 4> at = channelBytes();
    return at[0] >= 0 && at[1] >= 0 && at[2] >= 0 && (masks[3] == 0 || at[3] >= 0);
}

std::array<int, 4> BmpLayout::channelBytes() const {
    if (compression != kColourMasks) return {2, 1, 0, bits == 32 ? 3 : -1};
    return {byteOf(masks[0]), byteOf(masks[1]), byteOf(masks[2]), byteOf(masks[3])};
}

std::size_t BmpLayout::stride(int width) const {
    if (compression == 1 || compression == 2) return 0;
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

}  // namespace frame::sdl
