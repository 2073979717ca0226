/*
 * Turns a PictureFault into words, chosen by its kind and, for some kinds, by its format too. The
 * pixel and byte limits quoted are the constants the header checks compare against, so message and
 * check stay in step.
 */
#include "frame/sdl/pictures/picture_fault.h"

#include "frame/media_file.h"
#include "frame/sdl/metafile/wmf_file.h"

namespace frame::sdl {

namespace {

const char* nameOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp: return "BMP";
        case PictureFormat::Gif: return "GIF";
        case PictureFormat::Jpeg: return "JPEG";
        case PictureFormat::Wmf: return "metafile";
    }
    return "picture";
}

// Whole units of 2^20 bytes, rounded down: 1572864 gives "1 MB".
std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

std::string describe(const PictureFault& fault) {
    const std::string name = nameOf(fault.format);
    switch (fault.kind) {
        // The header reader sets Bmp for Empty and UnknownFormat just to fill the field, so these
        // two must not use the name.
        case PictureFault::Kind::Empty: return "empty file";
        case PictureFault::Kind::UnknownFormat: return "not a BMP, JPG, GIF or WMF picture";
        case PictureFault::Kind::CutShort: return name + " cut short";
        case PictureFault::Kind::KindNotRead:
            if (fault.format == PictureFormat::Jpeg) return "a kind of JPEG not read (lossless, hierarchical or not 8 bits a sample)";
            return "a kind of " + name + " not read (its compression or bits a pixel)";
        // The one kind whose words use the size, which is printed as the header claims it.
        case PictureFault::Kind::TooManyPixels:
            return name + " of " + std::to_string(fault.size.width) + " × " + std::to_string(fault.size.height) +
                   " pixels, more than " + std::to_string(kMaxPictureSide) + " a side";
        case PictureFault::Kind::OverReadCap:
            // bmpHeader gives this fault to BMPs that are not direct, metafileHeader to metafiles,
            // hence the two wordings.
            if (fault.format == PictureFormat::Wmf)
                return "metafile larger than " + megabytes(wmf::kMaxMetafileBytes) + " or of more than " +
                       std::to_string(wmf::kMaxRecords) + " records";
            return "BMP larger than " + megabytes(kMaxMediaFileBytes) +
                   ", the most read of BMPs that are paletted, compressed, 16-bit or with colour masks";
        case PictureFault::Kind::Damaged: return "damaged " + name;
        case PictureFault::Kind::OverDrawingWork: return "metafile too costly to draw whole";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "damaged " + name;
}

}  // namespace frame::sdl
