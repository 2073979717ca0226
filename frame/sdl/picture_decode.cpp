#include "frame/sdl/picture_decode.h"

#include <cstring>

#include "frame/sdl/gif_decode.h"
#include "frame/sdl/jpeg_decode.h"

namespace frame::sdl {

namespace {

using Bytes = std::span<const std::uint8_t>;

unsigned le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
unsigned be16(Bytes b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::int32_t le32(Bytes b, std::size_t at) {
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
    if (b.size() < 26) return std::nullopt;
    const std::int32_t header = le32(b, 14);
    long w, h;
    if (header == 12) {
        w = le16(b, 18);
        h = le16(b, 20);
    } else {
        w = le32(b, 18);
        h = le32(b, 22);
        if (h < 0 && h > -(1L << 30)) h = -h;
    }
    if (!sensible(w, h)) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> jpegSize(Bytes b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned marker = b[at + 1];
        if (marker == 0xFF) { ++at; continue; }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }
        const unsigned length = be16(b, at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            const long h = be16(b, at + 5), w = be16(b, at + 7);
            if (!sensible(w, h)) return std::nullopt;
            return PixelSize{static_cast<int>(w), static_cast<int>(h)};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

SurfacePtr decodeBmp(Bytes bytes, int maxSide) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr raw(SDL_LoadBMP_RW(rw, 1));
    if (!raw || raw->w > maxSide || raw->h > maxSide) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), kPixelFormat, 0));
    if (argb) SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_BLEND);
    return argb;
}

}  // namespace

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(1) << 30) return std::nullopt;
    DecodedPicture picture;
    std::optional<PixelSize> size;
    SurfacePtr (*decode)(Bytes, int maxSide) = nullptr;
    if (startsWith(bytes, "BM")) {
        picture.format = PictureFormat::Bmp;
        size = bmpSize(bytes);
        decode = decodeBmp;
    } else if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
        picture.format = PictureFormat::Gif;
        picture.surface = decodeGif(bytes, kMaxPictureSide);
        if (!picture.surface) return std::nullopt;
        size = PixelSize{picture.surface->w, picture.surface->h};
    } else if (startsWith(bytes, "\xFF\xD8\xFF")) {
        picture.format = PictureFormat::Jpeg;
        size = jpegSize(bytes);
        decode = decodeJpeg;
    } else if (wmf::looksLikeMetafile(bytes)) {
        picture.format = PictureFormat::Wmf;
        auto metafile = wmf::readMetafile(bytes, kMaxPictureSide);
        if (!metafile) return std::nullopt;
        size = metafile->size;
        picture.metafile = std::make_shared<const wmf::Metafile>(std::move(*metafile));
    }
    if (!size) return std::nullopt;
    if (decode) {
        picture.surface = decode(bytes, kMaxPictureSide);
        if (!picture.surface) return std::nullopt;
        size = PixelSize{picture.surface->w, picture.surface->h};
    }
    picture.size = *size;
    return picture;
}

}  // namespace frame::sdl
