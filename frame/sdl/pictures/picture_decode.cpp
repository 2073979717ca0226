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
// twice in memory; 32-bit pixels whose alpha bytes are all zero are opaque,
// as SDL's loader reads them. The header made sure all rows are there.
SurfacePtr decodeDirectBmp(Bytes b, const BmpLayout& layout, PixelSize size, const Fit& fit) {
    const std::size_t stride = layout.stride(size.width);
    const Bytes pixels = b.subspan(layout.pixelsAt, stride * static_cast<std::size_t>(size.height));
    bool alpha = false;
    if (layout.bits == 32)
        for (std::size_t i = 3; i < pixels.size() && !alpha; i += 4) alpha = pixels[i] != 0;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(size.width));
    const std::size_t step = layout.bits / 8;
    return fitRows(fit, size, [&](int y) {
        const std::uint8_t* in = pixels.data() + stride * static_cast<std::size_t>(layout.topDown ? y : size.height - 1 - y);
        for (std::size_t x = 0; x < row.size(); ++x, in += step) {
            const std::uint32_t a = alpha ? in[3] : 0xFFu;
            row[x] = a << 24 | static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[1]) << 8 | in[0];
        }
        return row.data();
    });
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

SurfacePtr decodeBmp(Bytes bytes, PixelSize size, const Fit& fit) {
    const BmpLayout layout = bmpLayout(bytes);
    return layout.direct() ? decodeDirectBmp(bytes, layout, size, fit) : decodeOtherBmp(bytes, size, fit);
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
    switch (picture.format) {
        case PictureFormat::Bmp: picture.surface = decodeBmp(bytes, picture.size, fit); break;
        case PictureFormat::Gif: picture.surface = decodeGif(bytes, kMaxPictureSide, fit); break;
        case PictureFormat::Jpeg: picture.surface = decodeJpeg(bytes, kMaxPictureSide, fit); break;
        case PictureFormat::Wmf: break;
    }
    if (!picture.surface) {
        if (why) *why = {PictureFault::Kind::Damaged, picture.format, picture.size};
        return std::nullopt;
    }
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
