/*
 * Measures and draws captions with SDL_ttf. drawText takes out the access key's mark, breaks the
 * text into lines, and places and draws each one through alignedX and drawLine. Wrapping and
 * alignment measure with the same textWidth, so a line that was found to fit the box is also
 * placed by that width. Without a font, measuring gives 0 and drawing does nothing.
 */
#include "frame/sdl/text_draw.h"

#include <string>

#include "frame/access_key.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/surface.h"
#include "frame/utf8.h"

namespace frame::sdl {

int textWidth(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return w;
}

// The result holds the bare font pointer, so the font must outlive it.
Measure measureWith(TTF_Font* font) {
    return [font](std::string_view text) { return textWidth(font, text); };
}

void drawLine(SDL_Surface* s, TTF_Font* font, int x, int y, std::string_view text, art::Argb colour) {
    if (!font || text.empty()) return;
    const SDL_Color c{static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>((colour >> 8) & 255),
                      static_cast<Uint8>(colour & 255), 255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), c));
    if (!rendered) return;
    SDL_Rect to{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, s, &to);
}

bool wordsFit(TTF_Font* font, std::string_view caption, int width) {
    const std::string text = stripAccessKey(caption).text;
    for (const TextLine& word : unbreakableWords(text))
        if (textWidth(font, std::string_view(text).substr(word.start, word.length)) > width) return false;
    return true;
}

int alignedX(const SDL_Rect& box, int width, int alignment) {
    if (alignment == 1) return box.x + box.w - width;
    if (alignment == 2) return box.x + (box.w - width) / 2;
    return box.x;
}

int drawText(SDL_Surface* s, TTF_Font* font, const SDL_Rect& box, std::string_view caption, const TextStyle& style) {
    if (!font) return 0;
    AccessKeyText stripped = style.accessKeys ? stripAccessKey(caption) : AccessKeyText{std::string(caption), {}};
    const std::string& text = stripped.text;
    const auto lines = style.wrap ? wrapText(text, box.w, measureWith(font)) : splitLines(text);
    const int skip = TTF_FontLineSkip(font);
    const int total = static_cast<int>(lines.size()) * skip;
    // Lines taller than the box start above it: 30 pixels in a box of 20 begin 5 higher, and the
    // clip trims both ends.
    int y = style.middle ? box.y + (box.h - total) / 2 : box.y;
    ClipScope clip(s, box);
    for (const TextLine& line : lines) {
        // A line that starts inside the box is still drawn and cut by the clip; the returned total
        // counts the skipped lines too.
        if (y >= box.y + box.h) break;
        const std::string_view piece = std::string_view(text).substr(line.start, line.length);
        const int w = textWidth(font, piece);
        const int x = alignedX(box, w, style.alignment);
        drawLine(s, font, x, y, piece, style.colour);
        // Line offsets and the key's position both index the stripped text, so the underline falls
        // on the one line holding that character.
        if (stripped.underlined && *stripped.underlined >= line.start && *stripped.underlined < line.start + line.length) {
            const std::size_t at = *stripped.underlined;
            const int from = x + textWidth(font, std::string_view(text).substr(line.start, at - line.start));
            // Steps by a whole UTF-8 character, so an accented key is underlined in full.
            const int width = textWidth(font, std::string_view(text).substr(at, utf8::next(text, at) - at));
            fill(s, {from, y + TTF_FontAscent(font) + 1, width, 1}, style.colour);
        }
        y += skip;
    }
    return total;
}

}  // namespace frame::sdl
