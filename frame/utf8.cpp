/*
 * Converts between code points and UTF-8 and moves through text by character. It all rests on one
 * rule: a byte of the form 10xxxxxx continues a character, any other byte starts one. Offsets are
 * in bytes.
 */
#include "frame/utf8.h"

namespace frame::utf8 {
namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}

// A code point from 0x110000 up matches no branch and gives an empty string.
std::string encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    // An offset past the end counts as the end.
    if (offset > text.size()) offset = text.size();
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && continuation(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

std::size_t next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && continuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

// The offset must lie below text.size(), as the first byte is read unchecked.
char32_t decode(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    const std::size_t end = next(text, offset);
    // The lead byte must be followed by exactly the continuation bytes it announces: 0xC3 before a
    // plain letter comes back as 0xC3.
    if (extra == 0 || end - offset != static_cast<std::size_t>(extra) + 1) return lead;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    char32_t cp = lead & (0x3F >> extra);
    for (std::size_t i = offset + 1; i < end; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return cp;
}

}  // namespace frame::utf8
