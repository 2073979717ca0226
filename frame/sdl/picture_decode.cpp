/*
 * Recognises a picture by its first bytes, reads its size from the header, and only then decodes
 * its pixels into the fit the caller chooses for that size. A missing or out-of-range size
 * therefore ends the work before any pixels are decoded. Bitmaps are decoded here, GIF and JPEG by
 * their own decoders, while a metafile is returned as records without a surface. Failures come
 * back as an empty result.
 */
#include "frame/sdl/picture_decode.h"

#include <cstring>

#include "frame/sdl/gif_decode.h"
#include "frame/sdl/jpeg_decode.h"
#include "frame/media_file.h"

namespace frame::sdl {

namespace {

using Bytes = std::span<const std::uint8_t>;

// These readers check no bounds; callers make sure of the length first.
unsigned le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
unsigned be16(Bytes b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::int32_t le32(Bytes b, std::size_t at) {
    // Each byte is widened to unsigned before its shift, as a byte of 128 or more moved up 24 bits
    // would not fit a signed int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}
bool startsWith(Bytes b, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}
bool sensible(long w, long h) { return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide; }

std::optional<PixelSize> bmpSize(Bytes b) {
    // 26 bytes reach the end of the height in the longer header, the last field read here.
    if (b.size() < 26) return std::nullopt;
    const std::int32_t header = le32(b, 14);
    long w, h;
    // The 12-byte header holds its sides as unsigned 16-bit numbers, the later ones as signed
    // 32-bit.
    if (header == 12) {
        w = le16(b, 18);
        h = le16(b, 20);
    } else {
        w = le32(b, 18);
        h = le32(b, 22);
        // A negative height marks rows stored from the top. Extreme values are left negative, so
        // that negating cannot overflow a 32-bit long, and `sensible` then refuses them.
        if (h < 0 && h > -(1L << 30)) h = -h;
    }
    if (!sensible(w, h)) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

// Hops from segment to segment until a frame header gives the size. It starts at 2, past the
// opening marker that `decode` has already matched.
std::optional<PixelSize> jpegSize(Bytes b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned marker = b[at + 1];
        // A marker may be padded with extra 0xFF bytes, so only one byte is passed.
        if (marker == 0xFF) { ++at; continue; }
        // These markers stand alone, with no length after them to hop by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }
        const unsigned length = be16(b, at + 2);
        // 0xC4, 0xC8 and 0xCC lie in the frame range but are not frames; taking their contents for
        // a size would give nonsense.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            const long h = be16(b, at + 5), w = be16(b, at + 7);
            if (!sensible(w, h)) return std::nullopt;
            return PixelSize{static_cast<int>(w), static_cast<int>(h)};
        }
        // The length includes its own two bytes, so a smaller one is malformed. Past this test
        // each hop is at least 4 bytes, and the loop must end.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PixelSize> gifSize(Bytes b) {
    if (b.size() < 10) return std::nullopt;
    const long w = le16(b, 6), h = le16(b, 8);
    if (!sensible(w, h)) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

// Rows of a BMP handed to the fit from the top whichever way the file
// stores them.
template <typename RowAt>
SurfacePtr fitRows(const Fit& fit, PixelSize size, RowAt rowAt) {
    // Rows are asked for in order and only until the fit is complete. Both BMP readers reuse one
    // row buffer, so a row's pointer holds only until the next call.
    FittedPixels kept(fit, size);
    for (int y = 0; kept.ok() && !kept.complete(); ++y) kept.addRow(rowAt(y));
    return kept.take();
}

// The plain BMPs a paint program writes (24 or 32 bits a pixel, no
// compression, the common header) read straight from the file's bytes, so
// that a large one never exists twice in memory; 32-bit pixels whose alpha
// bytes are all zero are opaque, as SDL's loader reads them.
bool plainBmp(Bytes b) {
    if (b.size() < 54 || le32(b, 14) != 40 || le16(b, 26) != 1 || le32(b, 30) != 0) return false;
    return le16(b, 28) == 24 || le16(b, 28) == 32;
}

SurfacePtr decodePlainBmp(Bytes b, PixelSize size, const Fit& fit) {
    const unsigned bits = le16(b, 28);
    const bool topDown = le32(b, 22) < 0;
    // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, which take 3 words,
    // 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(size.width) * bits + 31) / 32 * 4;
    const std::size_t start = static_cast<std::uint32_t>(le32(b, 10));
    // Dividing what is left by the stride avoids a product that could overflow, and the first test
    // keeps the subtraction from wrapping. After this every row lies within the file.
    if (start > b.size() || (b.size() - start) / stride < static_cast<std::size_t>(size.height)) return nullptr;
    const Bytes pixels = b.subspan(start, stride * static_cast<std::size_t>(size.height));
    bool alpha = false;
    if (bits == 32)
        for (std::size_t i = 3; i < pixels.size() && !alpha; i += 4) alpha = pixels[i] != 0;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(size.width));
    const std::size_t step = bits / 8;
    return fitRows(fit, size, [&](int y) {
        // Files stored bottom-up are read from the end: with 10 rows, y = 0 takes stored row 9.
        const std::uint8_t* in = pixels.data() + stride * static_cast<std::size_t>(topDown ? y : size.height - 1 - y);
        for (std::size_t x = 0; x < row.size(); ++x, in += step) {
            const std::uint32_t a = alpha ? in[3] : 0xFFu;
            // The file stores blue, green, red and then alpha; the result is one ARGB number.
            row[x] = a << 24 | static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[1]) << 8 | in[0];
        }
        return row.data();
    });
}

// Every other BMP through SDL's loader, made ARGB a row at a time.
SurfacePtr decodeOtherBmp(Bytes bytes, PixelSize size, const Fit& fit) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL close `rw` itself, even when loading fails.
    SurfacePtr raw(SDL_LoadBMP_RW(rw, 1));
    // The fit was made for the header's size, so a surface of another size is refused.
    if (!raw || raw->w != size.width || raw->h != size.height) return nullptr;
    SurfacePtr row = makeSurface(raw->w, 1);
    if (!row) return nullptr;
    // Without this, pixels with alpha would blend with the row left from the previous call instead
    // of replacing it.
    SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_NONE);
    return fitRows(fit, size, [&](int y) {
        SDL_Rect from{0, y, raw->w, 1};
        SDL_BlitSurface(raw.get(), &from, row.get(), nullptr);
        return static_cast<const std::uint32_t*>(row->pixels);
    });
}

SurfacePtr decodeBmp(Bytes bytes, PixelSize size, const Fit& fit) {
    if (plainBmp(bytes)) return decodePlainBmp(bytes, size, fit);
    // Kept within the cap of the other media: these exist twice while read.
    if (bytes.size() > kMaxMediaFileBytes) return nullptr;
    return decodeOtherBmp(bytes, size, fit);
}

// `owned`, when given, holds the bytes, which a metafile then keeps
// without a copy.
std::optional<DecodedPicture> decode(Bytes bytes, std::vector<std::uint8_t>* owned, const FitFor& fitFor) {
    if (bytes.size() > static_cast<std::size_t>(1) << 30) return std::nullopt;
    DecodedPicture picture;
    std::optional<PixelSize> size;
    if (startsWith(bytes, "BM")) {
        picture.format = PictureFormat::Bmp;
        size = bmpSize(bytes);
    } else if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
        picture.format = PictureFormat::Gif;
        size = gifSize(bytes);
    } else if (startsWith(bytes, "\xFF\xD8\xFF")) {
        picture.format = PictureFormat::Jpeg;
        size = jpegSize(bytes);
    } else if (wmf::looksLikeMetafile(bytes)) {
        picture.format = PictureFormat::Wmf;
        // Moving from `owned` empties the caller's vector, so `bytes` must not be read after this;
        // the metafile branch returns before the decoders below.
        auto metafile = owned ? wmf::readMetafile(std::move(*owned), kMaxPictureSide) : wmf::readMetafile(bytes, kMaxPictureSide);
        if (!metafile) return std::nullopt;
        size = metafile->size;
        picture.metafile = std::make_shared<const wmf::Metafile>(std::move(*metafile));
    }
    // Also the way out for bytes that match no known format.
    if (!size) return std::nullopt;
    picture.size = *size;
    // Returned before `fitFor` is asked, as no pixels are made for a metafile here.
    if (picture.metafile) return picture;
    const Fit fit = fitFor ? fitFor(*size) : Fit::whole(*size);
    switch (picture.format) {
        case PictureFormat::Bmp: picture.surface = decodeBmp(bytes, *size, fit); break;
        case PictureFormat::Gif: picture.surface = decodeGif(bytes, kMaxPictureSide, fit); break;
        case PictureFormat::Jpeg: picture.surface = decodeJpeg(bytes, kMaxPictureSide, fit); break;
        case PictureFormat::Wmf: break;
    }
    if (!picture.surface) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes, const FitFor& fitFor) {
    return decode(bytes, nullptr, fitFor);
}

std::optional<DecodedPicture> decodePicture(std::vector<std::uint8_t>&& bytes, const FitFor& fitFor) {
    // The vector is passed twice, as a view to read and as storage to take; only a metafile takes
    // it.
    return decode(bytes, &bytes, fitFor);
}

}  // namespace frame::sdl
