// Why a file's bytes give no picture: said in the one line on stderr that
// names the refused file, so a teacher knows what to do about it.
#pragma once

#include <string>

#include "frame/platform.h"

namespace frame::sdl {

enum class PictureFormat { Bmp, Gif, Jpeg, Wmf };

constexpr int kMaxPictureSide = 4096;

// A size as a header gives it: a BMP's height of -2^31 is 2^31 rows.
struct ClaimedSize {
    long long width = 0, height = 0;
};

struct PictureFault {
    enum class Kind {
        Empty,
        UnknownFormat,  // none of the four formats by its first bytes
        CutShort,       // ends before what its header announces
        KindNotRead,    // a variant of its format that is not read
        TooManyPixels,  // a side over kMaxPictureSide
        OverReadCap,    // over the bytes (or records) read of its kind
        Damaged,        // anything else its header or data breaks
        OverDrawingWork,  // a metafile's shapes, more than one drawing may take
    };
    Kind kind = Kind::UnknownFormat;
    PictureFormat format = PictureFormat::Bmp;
    ClaimedSize size;  // for TooManyPixels
};

// What is wrong, in words: "BMP cut short", "JPEG of 5000 × 3000 pixels, ...".
std::string describe(const PictureFault& fault);

}  // namespace frame::sdl
