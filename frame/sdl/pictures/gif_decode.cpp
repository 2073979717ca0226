/*
 * Decodes the first frame of a GIF and lays it on a canvas of the file's screen size. decodeGif
 * reads the screen header and global palette, then walks the blocks, noting a transparent index on
 * the way, until the first image block. That block's data are joined and expanded from LZW into
 * one flat array of colour indexes in stored order. Canvas rows are then built from the top, with
 * interlacing undone, and handed to FittedPixels until it has what it keeps. Sizes are checked
 * before anything is allocated from them.
 */
#include "frame/sdl/pictures/gif_decode.h"

#include <algorithm>
#include <array>
#include <vector>

namespace frame::sdl {

namespace {

using Bytes = std::span<const std::uint8_t>;

// A cursor that stays within the file: reads past the end give 0 and skips stop there. Code that
// must tell a real 0 from a missing byte asks has() first.
class Reader {
public:
    explicit Reader(Bytes b) : b_(b) {}
    bool has(std::size_t n) const { return at_ + n <= b_.size(); }
    // Whether sub-blocks ran into the end of the file.
    bool endedInBlocks() const { return endedInBlocks_; }
    std::uint8_t byte() { return has(1) ? b_[at_++] : 0; }
    unsigned word() {
        // The low byte comes first: 40 01 in hex is 0x0140, or 320. It is read in its own
        // statement because the operands of | have no fixed order.
        const unsigned lo = byte();
        return lo | (byte() << 8);
    }
    void skip(std::size_t n) { at_ = std::min(b_.size(), at_ + n); }
    // Sub-blocks up to their terminator, joined.
    std::vector<std::uint8_t> blocks() {
        std::vector<std::uint8_t> out;
        while (true) {
            // Data that stop without a terminator count as ended too, even when the last sub-block
            // was whole.
            if (!has(1)) {
                endedInBlocks_ = true;
                break;
            }
            const std::size_t n = byte();
            if (n == 0) break;
            const std::size_t take = std::min(n, b_.size() - at_);
            endedInBlocks_ = endedInBlocks_ || take < n;
            out.insert(out.end(), b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.begin() + static_cast<std::ptrdiff_t>(at_ + take));
            at_ += take;
        }
        return out;
    }
    void skipBlocks() {
        while (has(1)) {
            const std::size_t n = byte();
            if (n == 0) break;
            skip(n);
        }
    }

private:
    Bytes b_;
    std::size_t at_ = 0;
    bool endedInBlocks_ = false;
};

using Palette = std::vector<std::uint32_t>;

Palette readPalette(Reader& r, unsigned flags) {
    Palette p;
    if (!(flags & 0x80)) return p;
    // The low three bits give the size: 0 means 2 colours, 7 means 256. A palette cut off by the
    // file's end keeps its whole entries.
    const std::size_t n = 2u << (flags & 7);
    for (std::size_t i = 0; i < n && r.has(3); ++i) {
        const std::uint32_t red = r.byte(), green = r.byte(), blue = r.byte();
        p.push_back(0xFF000000u | (red << 16) | (green << 8) | blue);
    }
    return p;
}

// LZW codes to colour indexes; stops at the end code, at the pixel count or
// at the first code that cannot be (what was decoded until then is kept).
std::vector<std::uint8_t> decompress(const std::vector<std::uint8_t>& data, int minCodeSize, std::size_t pixels) {
    std::vector<std::uint8_t> out;
    out.reserve(pixels);
    // With a minimum size of 2, codes 0 to 3 are colours, 4 clears, 5 ends, 6 is the first free
    // entry, and codes start 3 bits wide.
    const int clear = 1 << minCodeSize, endCode = clear + 1;
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{};
    std::array<std::uint8_t, 4097> stack{};
    for (int i = 0; i < clear; ++i) suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    int codeSize = minCodeSize + 1, next = endCode + 1, previous = -1, first = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t at = 0;
    while (out.size() < pixels) {
        // Codes are packed from the low bit up. At most 11 bits are left over when a byte is
        // added, so 32 bits suffice.
        while (bitCount < codeSize && at < data.size()) {
            bits |= static_cast<std::uint32_t>(data[at++]) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize) break;
        int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode) break;
        // The first code, or the first after a clear, has no predecessor to extend, so it must be
        // a plain colour and adds no table entry.
        if (previous < 0) {
            if (code >= clear) break;
            out.push_back(static_cast<std::uint8_t>(code));
            previous = first = code;
            continue;
        }
        const int incoming = code;
        std::size_t depth = 0;
        // The code names the entry about to be made: the previous string plus its own first
        // colour. That colour is pushed first because the stack empties backwards. With minimum
        // size 2, codes 1 then 6 give 1, then 1 1.
        if (code == next) {
            stack[depth++] = static_cast<std::uint8_t>(first);
            code = previous;
        } else if (code > next) {
            break;
        }
        // An entry's prefix is always a smaller code than the entry, so the walk down ends at a
        // plain colour.
        while (code >= clear && depth < stack.size() - 1) {
            stack[depth++] = suffix[static_cast<std::size_t>(code)];
            code = prefix[static_cast<std::size_t>(code)];
        }
        first = code;
        stack[depth++] = static_cast<std::uint8_t>(first);
        // A full table takes no more entries; codes go on at 12 bits until a clear.
        if (next < 4096) {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<std::size_t>(next)] = static_cast<std::uint8_t>(first);
            ++next;
            // The width grows as soon as the next free code no longer fits: after entry 7 is
            // stored, next is 8 and codes become 4 bits wide.
            if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        while (depth > 0 && out.size() < pixels) out.push_back(stack[--depth]);
        previous = incoming;
    }
    return out;
}

// The row an interlaced frame's n-th stored row goes to.
int interlacedRow(int n, int height) {
    // For a height of 10 the passes store rows 0 8, then 4, then 2 6, then 1 3 5 7 9, so the
    // stored row 3 goes to row 2.
    constexpr int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        const int rows = starts[pass] < height ? (height - starts[pass] + steps[pass] - 1) / steps[pass] : 0;
        if (n < rows) return starts[pass] + n * steps[pass];
        n -= rows;
    }
    return height;  // past the frame
}

}  // namespace

DecodedPixels decodeGif(Bytes bytes, int maxSide, const Fit& fit) {
    Reader r(bytes);
    if (!r.has(13)) return {};
    r.skip(6);
    const int width = static_cast<int>(r.word()), height = static_cast<int>(r.word());
    const unsigned flags = r.byte();
    r.skip(2);
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return {};
    const Palette global = readPalette(r, flags);
    // No colour index equals -1, so without a control block nothing is transparent.
    int transparent = -1;
    while (r.has(1)) {
        const std::uint8_t kind = r.byte();
        if (kind == 0x21) {
            const std::uint8_t label = r.byte();
            if (label == 0xF9) {
                const auto control = r.blocks();
                // Bit 0 of the first byte says whether the fourth holds a transparent index.
                if (control.size() >= 4 && (control[0] & 1)) transparent = control[3];
            } else {
                r.skipBlocks();
            }
            continue;
        }
        // The file's end marker lands here too: no frame came before it, so there is no picture.
        if (kind != 0x2C || !r.has(9)) return {};
        const int left = static_cast<int>(r.word()), top = static_cast<int>(r.word());
        const int w = static_cast<int>(r.word()), h = static_cast<int>(r.word());
        const unsigned frameFlags = r.byte();
        if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return {};
        const Palette local = readPalette(r, frameFlags);
        const Palette& palette = local.empty() ? global : local;
        const int minCodeSize = r.byte();
        if (minCodeSize < 2 || minCodeSize > 8) return {};
        const std::size_t pixels = static_cast<std::size_t>(w) * h;
        const auto indexes = decompress(r.blocks(), minCodeSize, pixels);
        if (indexes.empty()) return {};

        DecodedPixels out;
        if (indexes.size() < pixels) out.flaw = r.endedInBlocks() ? PictureFault::Kind::CutShort : PictureFault::Kind::Damaged;
        // The pixels of the screen that decoded: whole rows of the frame
        // (spread over it when interlaced), and a part of the next.
        const long long shownWidth = std::max(0, std::min(w, width - left));
        // A frame may start beyond the screen's edge, which would make the difference negative; it
        // then shows no rows.
        const long long shownRows = std::max(0, std::min(h, height - top));
        const long long rowsDecoded = static_cast<long long>(indexes.size()) / w;
        // For a frame 10 wide on a screen 8 wide, 34 indexes are 3 whole rows and 4 more pixels: 3
        // * 8 + 4 = 28 on screen.
        const long long decoded = std::min(rowsDecoded, shownRows) * shownWidth +
                                  (rowsDecoded < shownRows ? std::min<long long>(static_cast<long long>(indexes.size()) % w, shownWidth) : 0);
        if (!mostlyThere(decoded, static_cast<long long>(width) * height)) {
            // A frame that decoded fully but covers too little of the screen has no flaw yet and
            // gets Damaged; one noted earlier stays.
            out.flaw = out.flaw.value_or(PictureFault::Kind::Damaged);
            return out;
        }

        // The canvas row by row: transparent where the frame does not lie.
        std::vector<int> storedRow(static_cast<std::size_t>(h));
        for (int n = 0; n < h; ++n) {
            const int row = (frameFlags & 0x40) ? interlacedRow(n, h) : n;
            // Turns the mapping around, from frame row to stored row, since the canvas is built
            // from the top down.
            if (row < h) storedRow[static_cast<std::size_t>(row)] = n;
        }
        FittedPixels kept(fit, {width, height});
        std::vector<std::uint32_t> line(static_cast<std::size_t>(width));
        for (int y = 0; kept.ok() && !kept.complete(); ++y) {
            std::fill(line.begin(), line.end(), 0u);
            const int frameRow = y - top;
            for (int x = left; frameRow >= 0 && frameRow < h && x < std::min(width, left + w); ++x) {
                const std::size_t i = static_cast<std::size_t>(storedRow[static_cast<std::size_t>(frameRow)]) * w + (x - left);
                // Indexes that never decoded and the transparent one leave the pixel at 0. The
                // bounds test must come first.
                if (i >= indexes.size() || indexes[i] == transparent) continue;
                const int index = indexes[i];
                // An index past the palette becomes opaque black, as do all drawn pixels when the
                // file has no palette.
                line[static_cast<std::size_t>(x)] = index < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(index)]
                                                                                            : 0xFF000000u;
            }
            kept.addRow(line.data());
        }
        out.surface = kept.take();
        return out;
    }
    return {};
}

}  // namespace frame::sdl
