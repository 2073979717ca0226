// Writes small metafiles record by record, for the tests and the fuzzer's
// seed files: a placeable or bare header, the records given, the end record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "frame/sdl/metafile/wmf_file.h"

namespace frame::sdl::wmf::testing {

using Words = std::vector<std::uint16_t>;

// Negative values wrap to 16 bits, which is how a metafile stores signed coordinates: -1 becomes
// 0xFFFF.
inline std::uint16_t word(int v) { return static_cast<std::uint16_t>(v); }
// The low word goes first, so 0x00CC0020 is stored as 0x0020, 0x00CC.
inline void addU32(Words& w, std::uint32_t v) {
    w.push_back(static_cast<std::uint16_t>(v & 0xFFFF));
    w.push_back(static_cast<std::uint16_t>(v >> 16));
}
// A colour as a metafile writes it, 0x00BBGGRR.
constexpr std::uint32_t colourRef(int r, int g, int b) { return static_cast<std::uint32_t>(r | (g << 8) | (b << 16)); }

struct Point {
    int x, y;
};

// A 24-bit bottom-up bitmap; `rows` from the top, colours as 0xRRGGBB.
inline std::vector<std::uint8_t> dib24(const std::vector<std::vector<std::uint32_t>>& rows) {
    // The width comes from the first row, so there must be at least one row, and no later row may
    // be shorter.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // Rows of a bitmap are padded to a multiple of 4 bytes: 3 pixels are 9 bytes and take 12.
    const int stride = (w * 3 + 3) / 4 * 4;
    // The 40-byte info header; fields not set below stay zero, which for the compression means
    // plain pixels.
    std::vector<std::uint8_t> b(40, 0);
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(w));
    put32(8, static_cast<std::uint32_t>(h));
    b[12] = 1;
    b[14] = 24;
    // The positive height in the header says that the bottom row comes first, hence the countdown.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rows[y][x];
            // Blue, green, red: the low byte of 0xRRGGBB is the blue one.
            b.push_back(static_cast<std::uint8_t>(c));
            b.push_back(static_cast<std::uint8_t>(c >> 8));
            b.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        b.resize(b.size() + (stride - w * 3), 0);
    }
    return b;
}

// Collects records as 16-bit words in the order of the calls, and bytes() puts the headers and the
// end record around them. The calls return the builder so that they can be chained. bytes()
// changes nothing, so a builder can be written out, extended and written again.
class Builder {
public:
    // A placeable header: the box in logical units and the units an inch.
    Builder& placeable(int left, int top, int right, int bottom, int inch) {
        placeable_ = {word(left), word(top), word(right), word(bottom), word(inch)};
        return *this;
    }
    // Sets only the number of object slots the header claims. It is not derived from the pens and
    // brushes created, so a test can let the two disagree.
    Builder& objects(int count) {
        objects_ = count;
        return *this;
    }
    // The length is in words and includes itself and the function number, 3 words in all: a moveTo
    // with its two parameters says 5.
    Builder& record(unsigned function, Words params) {
        Words r;
        addU32(r, static_cast<std::uint32_t>(params.size() + 3));
        r.push_back(word(static_cast<int>(function)));
        r.insert(r.end(), params.begin(), params.end());
        records_.insert(records_.end(), r.begin(), r.end());
        return *this;
    }
    // Raw words, for records whose length lies.
    Builder& raw(Words words) {
        // No length or function is added, but the words still count towards the file length that
        // bytes() writes.
        records_.insert(records_.end(), words.begin(), words.end());
        return *this;
    }

    // Metafile records hold the parameters of a call in reverse, so y precedes x here, and boxes
    // below run bottom, right, top, left.
    Builder& windowOrg(int x, int y) { return record(kSetWindowOrg, {word(y), word(x)}); }
    Builder& windowExt(int w, int h) { return record(kSetWindowExt, {word(h), word(w)}); }
    Builder& mapMode(int mode) { return record(kSetMapMode, {word(mode)}); }
    Builder& fillMode(bool winding) { return record(kSetPolyFillMode, {word(winding ? 2 : 1)}); }
    Builder& backgroundMode(bool opaque) { return record(kSetBkMode, {word(opaque ? 2 : 1)}); }
    Builder& backgroundColour(std::uint32_t colour) {
        Words w;
        addU32(w, colour);
        return record(kSetBkColor, w);
    }
    // The pen's width is stored as a point, of which only x matters; the zero is its y.
    Builder& pen(int style, int width, std::uint32_t colour) {
        Words w{word(style), word(width), 0};
        addU32(w, colour);
        return record(kCreatePenIndirect, w);
    }
    Builder& brush(int style, std::uint32_t colour, int hatch = 0) {
        Words w{word(style)};
        addU32(w, colour);
        w.push_back(word(hatch));
        return record(kCreateBrushIndirect, w);
    }
    Builder& patternBrush(const std::vector<std::uint8_t>& dib) { return record(kDibCreatePatternBrush, withBytes({5, 0}, dib)); }
    // Objects are named by slot, not by handle. Each new one takes the lowest free slot, so a pen
    // created first is 0 and a brush after it is 1; a removed slot is filled again.
    Builder& select(int index) { return record(kSelectObject, {word(index)}); }
    Builder& remove(int index) { return record(kDeleteObject, {word(index)}); }
    Builder& save() { return record(kSaveDc, {}); }
    // A negative number for restore counts back from the latest save, so -1 undoes one; a positive
    // one names a saved state.
    Builder& restore(int which) { return record(kRestoreDc, {word(which)}); }
    Builder& moveTo(int x, int y) { return record(kMoveTo, {word(y), word(x)}); }
    Builder& lineTo(int x, int y) { return record(kLineTo, {word(y), word(x)}); }
    Builder& polygon(std::initializer_list<Point> points) { return record(kPolygon, counted(points)); }
    Builder& polyline(std::initializer_list<Point> points) { return record(kPolyline, counted(points)); }
    // All the point counts come before any point: a triangle and a square give 2, 3, 4 and then 14
    // coordinate words. Points keep x before y, unlike the parameters of other records.
    Builder& polyPolygon(std::initializer_list<std::initializer_list<Point>> polygons) {
        Words w{word(static_cast<int>(polygons.size()))};
        for (const auto& p : polygons) w.push_back(word(static_cast<int>(p.size())));
        for (const auto& p : polygons)
            for (const Point& q : p) w.insert(w.end(), {word(q.x), word(q.y)});
        return record(kPolyPolygon, w);
    }
    Builder& rectangle(int l, int t, int r, int b) { return record(kRectangle, {word(b), word(r), word(t), word(l)}); }
    Builder& ellipse(int l, int t, int r, int b) { return record(kEllipse, {word(b), word(r), word(t), word(l)}); }
    Builder& roundRect(int l, int t, int r, int b, int w, int h) {
        return record(kRoundRect, {word(h), word(w), word(b), word(r), word(t), word(l)});
    }
    // Arc, pie or chord: the box, then the start and end points.
    Builder& arcLike(unsigned function, int l, int t, int r, int b, Point start, Point end) {
        // Reversal puts the end point ahead of the start point; swapping them would draw the other
        // part of the ellipse.
        return record(function, {word(end.y), word(end.x), word(start.y), word(start.x), word(b), word(r), word(t), word(l)});
    }
    Builder& intersectClip(int l, int t, int r, int b) { return record(kIntersectClipRect, {word(b), word(r), word(t), word(l)}); }
    // The whole bitmap into the destination box, copied.
    Builder& stretchDib(const std::vector<std::uint8_t>& dib, int x, int y, int w, int h, int sourceW, int sourceH) {
        // The copy operation, the colour usage, the source size and its origin at 0, 0, then the
        // destination, each pair with the vertical value first. The bitmap follows directly.
        Words head;
        addU32(head, 0x00CC0020);
        head.insert(head.end(), {0, word(sourceH), word(sourceW), 0, 0, word(h), word(w), word(y), word(x)});
        return record(kStretchDib, withBytes(head, dib));
    }

    std::vector<std::uint8_t> bytes() const {
        Words all;
        // Without a call to placeable the file starts at the standard header, the bare form.
        if (!placeable_.empty()) {
            addU32(all, 0x9AC6CDD7u);
            all.push_back(0);
            all.insert(all.end(), placeable_.begin(), placeable_.end());
            addU32(all, 0);
            all.push_back(0);  // checksum, not checked
        }
        const Words end{3, 0, 0};
        all.insert(all.end(), {1, 9, 0x0300});
        // The file length in words covers the 9-word header, the records and the end record, but
        // not the placeable header: a builder without records says 12.
        addU32(all, static_cast<std::uint32_t>(9 + records_.size() + end.size()));
        all.push_back(word(objects_));
        addU32(all, 0);
        all.push_back(0);
        all.insert(all.end(), records_.begin(), records_.end());
        all.insert(all.end(), end.begin(), end.end());
        std::vector<std::uint8_t> out;
        for (std::uint16_t w : all) out.insert(out.end(), {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8)});
        return out;
    }

private:
    static Words counted(std::initializer_list<Point> points) {
        Words w{word(static_cast<int>(points.size()))};
        for (const Point& p : points) w.insert(w.end(), {word(p.x), word(p.y)});
        return w;
    }
    static Words withBytes(Words head, std::vector<std::uint8_t> bytes) {
        // Records consist of whole words, and the loop below reads bytes in pairs, so an odd last
        // byte needs a partner.
        if (bytes.size() % 2) bytes.push_back(0);
        for (std::size_t i = 0; i < bytes.size(); i += 2) head.push_back(static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
        return head;
    }

    Words placeable_;
    Words records_;
    int objects_ = 8;
};

}  // namespace frame::sdl::wmf::testing
