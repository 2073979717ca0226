#include "frame/sdl/pictures/picture_decode.h"

#include "frame/sdl/pictures/gif_decode.h"
#include "frame/sdl/pictures/jpeg_decode.h"
#include "frame/sdl/pictures/picture_header.h"

namespace frame::sdl {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Rows of a BMP handed to the fit from the top whichever way the file
// stores them.
template <typename RowAt>
SurfacePtr fitRows(const Fit& fit, PixelSize size, RowAt rowAt) {
    FittedPixels kept(fit, size);
    for (int y = 0; kept.ok() && !kept.complete(); ++y) kept.addRow(rowAt(y));
    return kept.take();
}

// Read straight from the file's bytes, so that a large one never exists
// twice in memory; 32-bit pixels without masks whose alpha bytes are all
// zero are opaque, as SDL's loader reads them. The header made sure all rows are there.
SurfacePtr decodeDirectBmp(Bytes b, const BmpLayout& layout, PixelSize size, const Fit& fit) {
    const std::size_t stride = layout.stride(size.width);
    const Bytes pixels = b.subspan(layout.pixelsAt, stride * static_cast<std::size_t>(size.height));
    const std::array<int, 4> channel = layout.channelBytes();  // red, green, blue, alpha
    const int alphaAt = channel[3];
    const std::size_t step = layout.bits / 8;
    // An alpha mask is taken at its word, as SDL's loader does.
    bool alpha = alphaAt >= 0 && layout.compression == BmpLayout::kColourMasks;
    if (alphaAt >= 0)
        for (std::size_t i = static_cast<std::size_t>(alphaAt); i < pixels.size() && !alpha; i += step) alpha = pixels[i] != 0;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(size.width));
    return fitRows(fit, size, [&](int y) {
        const std::uint8_t* in = pixels.data() + stride * static_cast<std::size_t>(layout.topDown ? y : size.height - 1 - y);
        for (std::size_t x = 0; x < row.size(); ++x, in += step) {
            const std::uint32_t a = alpha ? in[alphaAt] : 0xFFu;
            row[x] = a << 24 | static_cast<std::uint32_t>(in[channel[0]]) << 16 | static_cast<std::uint32_t>(in[channel[1]]) << 8 |
                     in[channel[2]];
        }
        return row.data();
    });
}

// Whether a run-length BMP's codes end before the one that ends the
// picture: the file is cut short.
bool runsCutShort(Bytes b, const BmpLayout& layout) {
    const bool fourBits = layout.compression == 2;
    for (std::size_t at = layout.pixelsAt; at + 2 <= b.size();) {
        const unsigned count = b[at], code = b[at + 1];
        at += 2;
        if (count != 0 || code == 0) continue;  // a run, or the end of a row
        if (code == 1) return false;            // the end of the picture
        if (code == 2) {                        // a move
            at += 2;
            continue;
        }
        const std::size_t bytes = fourBits ? (code + 1) / 2 : code;  // pixels as they are,
        at += (bytes + 1) / 2 * 2;                                     // to a whole word
    }
    return true;
}

// Every other BMP through SDL's loader, made ARGB a row at a time; the
// header kept these within the cap of the other media.
SurfacePtr decodeOtherBmp(Bytes bytes, PixelSize size, const Fit& fit) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr raw(SDL_LoadBMP_RW(rw, 1));
    if (!raw || raw->w != size.width || raw->h != size.height) return nullptr;
    SurfacePtr row = makeSurface(raw->w, 1);
    if (!row) return nullptr;
    SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_NONE);
    return fitRows(fit, size, [&](int y) {
        SDL_Rect from{0, y, raw->w, 1};
        SDL_BlitSurface(raw.get(), &from, row.get(), nullptr);
        return static_cast<const std::uint32_t*>(row->pixels);
    });
}

// The header made sure all rows of the others are there.
DecodedPixels decodeBmp(Bytes bytes, PixelSize size, const Fit& fit) {
    const BmpLayout layout = bmpLayout(bytes);
    if (layout.direct()) return {decodeDirectBmp(bytes, layout, size, fit), std::nullopt};
    DecodedPixels out{decodeOtherBmp(bytes, size, fit), std::nullopt};
    if (!out.surface && layout.stride(size.width) == 0 && runsCutShort(bytes, layout)) out.flaw = PictureFault::Kind::CutShort;
    return out;
}

// `owned`, when given, holds the bytes, which a metafile then keeps
// without a copy.
std::optional<DecodedPicture> decode(Bytes bytes, std::vector<std::uint8_t>* owned, const FitFor& fitFor,
                                     PictureFault* why) {
    DecodedPicture picture;
    if (formatOf(bytes) == PictureFormat::Wmf) {
        auto metafile = owned ? wmf::readMetafile(std::move(*owned), kMaxPictureSide, why)
                              : wmf::readMetafile(bytes, kMaxPictureSide, why);
        if (!metafile) return std::nullopt;
        picture.format = PictureFormat::Wmf;
        picture.size = metafile->size;
        picture.metafile = std::make_shared<const wmf::Metafile>(std::move(*metafile));
        return picture;
    }
    const PictureHeader header = readPictureHeader(bytes, bytes.size());
    if (!header.size) {
        if (why) *why = header.fault;
        return std::nullopt;
    }
    picture.format = header.format;
    picture.size = *header.size;
    const Fit fit = fitFor ? fitFor(picture.size) : Fit::whole(picture.size);
    DecodedPixels pixels;
    switch (picture.format) {
        case PictureFormat::Bmp: pixels = decodeBmp(bytes, picture.size, fit); break;
        case PictureFormat::Gif: pixels = decodeGif(bytes, kMaxPictureSide, fit); break;
        case PictureFormat::Jpeg: pixels = decodeJpeg(bytes, header.jpegFrameAt, kMaxPictureSide, fit); break;
        case PictureFormat::Wmf: break;
    }
    if (!pixels.surface) {
        if (why) *why = {pixels.flaw.value_or(PictureFault::Kind::Damaged), picture.format, {}};
        return std::nullopt;
    }
    picture.surface = std::move(pixels.surface);
    if (pixels.flaw) picture.flaw = PictureFault{*pixels.flaw, picture.format, {}};
    return picture;
}

}  // namespace

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes, const FitFor& fitFor, PictureFault* why) {
    return decode(bytes, nullptr, fitFor, why);
}

std::optional<DecodedPicture> decodePicture(std::vector<std::uint8_t>&& bytes, const FitFor& fitFor, PictureFault* why) {
    return decode(bytes, &bytes, fitFor, why);
}

}  // namespace frame::sdl
