/*
 * Validates a device-independent bitmap once and then decodes single pixels from it on request.
 * Dib::read works through header, masks, colour table and rows in that order, since each part's
 * place follows from the one before, and keeps only spans into the caller's bytes, so those bytes
 * must outlive the Dib. Dib::at relies on the sizes read has checked and tests only its
 * coordinates and palette index.
 */
#include "frame/sdl/metafile/wmf_dib.h"

#include <bit>

namespace frame::sdl::wmf {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kPlainRgb = 0, kBitFields = 3;
constexpr std::size_t kCoreHeader = 12, kInfoHeader = 40;

// Neither reader checks bounds, so a caller must know that the bytes are there.
std::uint32_t le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(Bytes b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// A channel's value under its mask, scaled to 0..255.
unsigned channel(std::uint32_t pixel, std::uint32_t mask) {
    // An empty mask has no lowest set bit to shift by and would leave a divisor of 0 below.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    // Top is the largest value the mask can hold. For mask 0x7C00 the shift is 10 and top is 31,
    // so a field of 16 gives 16 * 255 / 31 = 131. The product needs 64 bits because a mask may be
    // up to 32 bits wide.
    const std::uint64_t top = (std::uint64_t{mask} >> shift);
    return static_cast<unsigned>(std::uint64_t{(pixel & mask) >> shift} * 255 / top);
}

}  // namespace

std::optional<Dib> Dib::read(Bytes b) {
    if (b.size() < 4) return std::nullopt;
    const std::uint64_t headerBytes = le32(b, 0);
    Dib dib;
    std::int64_t width, height;
    std::uint32_t compression = kPlainRgb, used = 0;
    std::size_t masksAt = 0;  // where the three masks sit, 0 for none
    std::size_t tableAt = headerBytes;
    // The short header has unsigned 16-bit sizes, so its rows always run bottom up, and its colour
    // entries take three bytes, not four.
    if (headerBytes == kCoreHeader) {
        if (b.size() < kCoreHeader) return std::nullopt;
        width = le16(b, 4);
        height = le16(b, 6);
        dib.bitsPerPixel_ = static_cast<int>(le16(b, 10));
        dib.paletteEntryBytes_ = 3;
    } else if (headerBytes >= kInfoHeader && headerBytes <= b.size()) {
        width = static_cast<std::int32_t>(le32(b, 4));
        height = static_cast<std::int32_t>(le32(b, 8));
        dib.bitsPerPixel_ = static_cast<int>(le16(b, 14));
        compression = le32(b, 16);
        used = le32(b, 32);
        if (compression == kBitFields) {
            // The masks start at byte 40 either way. After a 40-byte header they push the colour
            // table on to byte 52; in a longer header they lie inside it and the table still
            // starts at the header's end.
            masksAt = kInfoHeader;
            // A bare info header is followed by the masks; later headers hold them.
            if (headerBytes == kInfoHeader) tableAt += 12;
        }
    } else {
        return std::nullopt;
    }
    const int bpp = dib.bitsPerPixel_;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
    if (compression != kPlainRgb && !(compression == kBitFields && (bpp == 16 || bpp == 32))) return std::nullopt;
    // Bounding both sides here keeps the negation of a height and the row arithmetic below from
    // overflowing.
    if (width <= 0 || height == 0 || width > 65535 || height > 65535 || height < -65535) return std::nullopt;
    dib.bottomUp_ = height > 0;
    dib.width_ = static_cast<int>(width);
    dib.height_ = static_cast<int>(height > 0 ? height : -height);

    if (masksAt) {
        if (masksAt + 12 > b.size()) return std::nullopt;
        dib.masks_ = {le32(b, masksAt), le32(b, masksAt + 4), le32(b, masksAt + 8)};
    } else if (bpp == 16) {
        dib.masks_ = {0x7C00, 0x03E0, 0x001F};
    } else if (bpp == 32) {
        dib.masks_ = {0xFF0000, 0xFF00, 0xFF};
    }
    // Bitmaps of 8 bits or fewer index the table; deeper ones may carry one too.
    dib.paletteEntries_ = used ? used : (bpp <= 8 ? std::size_t{1} << bpp : 0);
    // The entry count comes from the file and may be near 2^32, so the product is taken in 64
    // bits.
    const std::uint64_t tableBytes = std::uint64_t{dib.paletteEntries_} * dib.paletteEntryBytes_;
    // Subtracting from the size, once tableAt is known to be within it, avoids a sum that could
    // wrap.
    if (tableAt > b.size() || tableBytes > b.size() - tableAt) return std::nullopt;
    dib.palette_ = b.subspan(tableAt, static_cast<std::size_t>(tableBytes));

    // Rows are padded to whole groups of four bytes: 10 pixels of 24 bits are 240 bits, which
    // round up to 8 groups, or 32 bytes.
    dib.stride_ = static_cast<std::size_t>((static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4);
    const std::size_t bitsAt = tableAt + static_cast<std::size_t>(tableBytes);
    if (static_cast<std::uint64_t>(dib.stride_) * dib.height_ > b.size() - bitsAt) return std::nullopt;
    dib.bits_ = b.subspan(bitsAt, dib.stride_ * dib.height_);
    return dib;
}

art::Argb Dib::at(int x, int row) const {
    if (x < 0 || row < 0 || x >= width_ || row >= height_) return art::rgb(0, 0, 0);
    const std::size_t line = static_cast<std::size_t>(bottomUp_ ? height_ - 1 - row : row) * stride_;
    const Bytes bits = bits_.subspan(line, stride_);
    const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel_;
    switch (bitsPerPixel_) {
        case 1:
        case 4:
        case 8: {
            // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 2 starts at
            // bit 8 and shifts by 4, while x = 3 starts at bit 12 and shifts by 0.
            const unsigned shift = 8 - bitsPerPixel_ - bit % 8;
            const std::size_t index = (bits[bit / 8] >> shift) & ((1u << bitsPerPixel_) - 1);
            // The header may declare fewer colours than the depth can index, so an index can point
            // past the table.
            if (index >= paletteEntries_) return art::rgb(0, 0, 0);
            const std::size_t at = index * paletteEntryBytes_;
            return art::rgb(palette_[at + 2], palette_[at + 1], palette_[at]);
        }
        case 24: return art::rgb(bits[bit / 8 + 2], bits[bit / 8 + 1], bits[bit / 8]);
        case 16:
        case 32: {
            const std::size_t at = bit / 8;
            const std::uint32_t pixel = bitsPerPixel_ == 16 ? le16(bits, at) : le32(bits, at);
            return art::rgb(channel(pixel, masks_[0]), channel(pixel, masks_[1]), channel(pixel, masks_[2]));
        }
        default: return art::rgb(0, 0, 0);
    }
}

}  // namespace frame::sdl::wmf
