#include "frame/sdl/pictures/jpeg_decode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>

namespace frame::sdl {

namespace {

// libjpeg reports a fatal error through a function that must not return:
// it jumps back into readJpeg, skipping every destructor on the way, so the
// state of a reading lives in this plain struct, and the kept pixels in the
// caller's frame.
struct JpegReading {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;  // the library sees it through info.err
    std::jmp_buf escape;
    std::optional<FittedPixels>* kept;
    // The first warning that pixels are lost, and the picture's rows that
    // decoded before it, of all its rows.
    std::optional<PictureFault::Kind> flaw;
    long long rowsBeforeFlaw = 0, rows = 0;
};

// The file's bytes as libjpeg reads them, with the frame header's height
// (two bytes) replaced: a progressive picture keeps every coefficient of
// every row until its last scan, so one shown in part is read as if it
// ended below the rows shown. Each scan's data run from the top, so those
// rows decode as they would in the whole picture; the rest of each scan is
// passed over as bytes before the next marker.
struct BandSource {
    jpeg_source_mgr manager;  // first, for libjpeg's pointer to it
    const JOCTET* bytes;
    std::size_t size, heightAt;
    JOCTET height[2];
    int piece;  // given so far: before the height, the height, after it
};

void startBand(j_decompress_ptr) {}
void endBand(j_decompress_ptr) {}

boolean fillBand(j_decompress_ptr info) {
    auto* band = reinterpret_cast<BandSource*>(info->src);
    static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
    const JOCTET* from = kEnd;
    std::size_t n = 2;
    switch (band->piece++) {
        case 0: from = band->bytes, n = band->heightAt; break;
        case 1: from = band->height; break;
        case 2: from = band->bytes + band->heightAt + 2, n = band->size - band->heightAt - 2; break;
        default: WARNMS(info, JWRN_JPEG_EOF); break;  // as libjpeg's own memory source does
    }
    band->manager.next_input_byte = from;
    band->manager.bytes_in_buffer = n;
    return TRUE;
}

void skipBand(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    jpeg_source_mgr& source = *info->src;
    while (count > static_cast<long>(source.bytes_in_buffer)) {
        count -= static_cast<long>(source.bytes_in_buffer);
        fillBand(info);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void readBand(j_decompress_ptr info, BandSource& band, const std::uint8_t* bytes, std::size_t size, std::size_t heightAt,
              int rows) {
    band = {{nullptr, 0, startBand, fillBand, skipBand, jpeg_resync_to_restart, endBand}, bytes, size, heightAt,
            {static_cast<JOCTET>(rows >> 8), static_cast<JOCTET>(rows & 0xFF)}, 0};
    info->src = &band.manager;
}

[[noreturn]] void escape(j_common_ptr info) {
    std::longjmp(static_cast<JpegReading*>(info->client_data)->escape, 1);
}
void stayQuiet(j_common_ptr) {}  // the warnings are noted instead

// What a warning of libjpeg says is lost: the data ends, or meets the
// file's end marker, before the picture does; or the data goes wrong. Other
// warnings (bytes left over between markers, odd progressions) lose nothing.
std::optional<PictureFault::Kind> lossOf(const jpeg_decompress_struct& info) {
    switch (info.err->msg_code) {
        case JWRN_JPEG_EOF: return PictureFault::Kind::CutShort;
        case JWRN_HIT_MARKER: return info.unread_marker == 0xD9 ? PictureFault::Kind::CutShort : PictureFault::Kind::Damaged;
        case JWRN_HUFF_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL: return PictureFault::Kind::Damaged;
        default: return std::nullopt;
    }
}

// Rows are lost only in the first scan: a later one (of a progressive
// picture) adds detail to rows that are all there already.
void noteLoss(j_common_ptr common, int level) {
    auto* r = static_cast<JpegReading*>(common->client_data);
    if (level != -1 || r->flaw) return;  // a trace message, or a loss noted already
    const jpeg_decompress_struct& info = r->info;
    r->flaw = lossOf(info);
    if (!r->flaw) return;
    // Past the rows read (those of a band) nothing is known.
    const bool inRowsRead = info.input_scan_number <= 1 && info.input_iMCU_row < info.total_iMCU_rows;
    const long long rowsPerStep = static_cast<long long>(info.max_v_samp_factor) * DCTSIZE;
    r->rowsBeforeFlaw = inRowsRead ? std::min(r->rows, info.input_iMCU_row * rowsPerStep) : r->rows;
}

// The byte order libjpeg writes that lays out kPixelFormat in memory.
constexpr J_COLOR_SPACE kArgbInMemory = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// A row of the file's CMYK bytes made ARGB in place; Adobe's programs store
// the inks inverted.
void cmykToArgb(std::uint8_t* row, JDIMENSION width, bool adobeInks) {
    auto* out = reinterpret_cast<std::uint32_t*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        unsigned clear[4];  // how little of each ink there is
        for (int i = 0; i < 4; ++i) clear[i] = adobeInks ? row[4 * x + i] : 255u - row[4 * x + i];
        const auto channel = [&](int i) { return clear[i] * clear[3] / 255; };
        out[x] = 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
}

// A picture shown smaller than itself is decoded at the smallest of
// libjpeg's scales (eighths) that is still at least that size.
void scaleFor(jpeg_decompress_struct& info, const Fit& fit) {
    if (!fit.isWhole()) return;
    for (unsigned eighths = 1; eighths < 8; ++eighths) {
        info.scale_num = eighths;
        info.scale_denom = 8;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= static_cast<JDIMENSION>(fit.size.width) &&
            info.output_height >= static_cast<JDIMENSION>(fit.size.height))
            return;
    }
    info.scale_num = info.scale_denom = 1;
}

// Decodes the rows the fit keeps into *r->kept; false, with nothing left
// allocated by the library, on any error before they are all there. Only
// plain C objects here, for the jump. `band`, when given, reads the file
// as one of `bandRows` rows of the picture's `rows`.
bool readJpeg(JpegReading* r, const std::uint8_t* bytes, unsigned long size, int maxSide, const Fit& fit, BandSource* band,
              std::size_t heightAt, int bandRows, int rows) {
    r->info.err = jpeg_std_error(&r->errors);
    r->errors.error_exit = escape;
    r->errors.output_message = stayQuiet;
    r->errors.emit_message = noteLoss;
    r->info.client_data = r;
    if (setjmp(r->escape)) {
        // An error in the markers after the rows kept (such as random bytes
        // that look like a frame header) loses none of them.
        const bool complete = *r->kept && (*r->kept)->complete();
        if (complete && !r->flaw) {
            r->flaw = PictureFault::Kind::Damaged;
            r->rowsBeforeFlaw = r->rows;
        }
        jpeg_destroy_decompress(&r->info);
        return complete;
    }
    jpeg_create_decompress(&r->info);
    if (band)
        readBand(&r->info, *band, bytes, size, heightAt, bandRows);
    else
        jpeg_mem_src(&r->info, bytes, size);
    jpeg_read_header(&r->info, TRUE);
    const JDIMENSION side = static_cast<JDIMENSION>(maxSide);
    if (r->info.image_width > side || r->info.image_height > side) {
        jpeg_destroy_decompress(&r->info);
        return false;
    }
    r->rows = band ? rows : r->info.image_height;
    const bool cmyk = r->info.jpeg_color_space == JCS_CMYK || r->info.jpeg_color_space == JCS_YCCK;
    r->info.out_color_space = cmyk ? JCS_CMYK : kArgbInMemory;
    scaleFor(r->info, fit);
    jpeg_start_decompress(&r->info);
    // A band is decoded at the picture's own size (only a whole fit is
    // scaled), of which the fit keeps rows inside the band.
    FittedPixels& kept = r->kept->emplace(fit, PixelSize{static_cast<int>(r->info.output_width),
                                                         band ? rows : static_cast<int>(r->info.output_height)});
    JSAMPARRAY row = (*r->info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&r->info), JPOOL_IMAGE,
                                                  r->info.output_width * 4, 1);
    while (kept.ok() && !kept.complete() && jpeg_read_scanlines(&r->info, row, 1) == 1) {
        if (cmyk) cmykToArgb(row[0], r->info.output_width, r->info.saw_Adobe_marker);
        kept.addRow(reinterpret_cast<const std::uint32_t*>(row[0]));
    }
    // Rows below the kept part are never decoded.
    if (r->info.output_scanline == r->info.output_height) jpeg_finish_decompress(&r->info);
    jpeg_destroy_decompress(&r->info);
    return kept.complete();
}

}  // namespace

DecodedPixels decodeJpeg(std::span<const std::uint8_t> bytes, std::size_t frameAt, int maxSide, const Fit& fit) {
    std::optional<FittedPixels> kept;
    JpegReading reading{};
    reading.kept = &kept;
    // A progressive picture shown in part is read as a band of the rows
    // shown, with a row group more for the colours' smoothing to reach over.
    BandSource band{};
    const std::size_t heightAt = frameAt + 5;
    int rows = 0, bandRows = 0;
    if (!fit.isWhole() && heightAt + 4 <= bytes.size() && bytes[frameAt + 1] == 0xC2) {
        rows = bytes[heightAt] << 8 | bytes[heightAt + 1];
        const int width = bytes[heightAt + 2] << 8 | bytes[heightAt + 3];
        const int shown = FittedPixels::sourceFor(fit, {width, rows}).height;
        bandRows = std::min(rows, (shown + 15) / 16 * 16 + 16);
    }
    const bool banded = bandRows > 0 && bandRows < rows;
    if (!readJpeg(&reading, bytes.data(), bytes.size(), maxSide, fit, banded ? &band : nullptr, heightAt, bandRows, rows) || !kept)
        return {nullptr, reading.flaw};
    if (reading.flaw && !mostlyThere(reading.rowsBeforeFlaw, reading.rows)) return {nullptr, reading.flaw};
    return {kept->take(), reading.flaw};
}

}  // namespace frame::sdl
