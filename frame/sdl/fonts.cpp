/*
 * Resolves a font choice in two cached steps: faceFor asks fontconfig for a file by name, weight
 * and slant, and font opens that file at a pixel size and sets its style. Bold or italic that the
 * matched file lacks is left to SDL_ttf to imitate. FontBook owns the opened fonts, so a pointer
 * it hands out is valid only as long as the book itself.
 */
#include "frame/sdl/fonts.h"

#include <cmath>
#include <iostream>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace frame::sdl {

namespace {

// The free families asked for in place of the design's fonts, best first.
// "MS Sans Serif" captions were laid out for a narrow font: a wide one would
// wrap words the design kept on one line.
std::vector<std::string> familiesFor(const std::string& name) {
    if (name == "MS Sans Serif") return {"Liberation Sans", "Arimo", "DejaVu Sans", "sans-serif"};
    if (name == "Arial") return {"Liberation Sans", "Arimo", "sans-serif"};
    return {name, "Liberation Sans", "sans-serif"};
}

}  // namespace

// The floor of 1 keeps a tiny size from vanishing: 0.3 points is 0.4 pixels, which rounds to 0 and
// becomes 1.
int pixelSizeOf(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

FontBook::~FontBook() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

// The returned reference stays good while other faces are added, as a std::map does not move its
// entries.
const FontBook::Face& FontBook::faceFor(const std::string& name, bool bold, bool italic) {
    const auto key = std::make_tuple(name, bold, italic);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;

    Face face;
    FcPattern* pattern = FcPatternCreate();
    const auto families = familiesFor(name);
    for (const auto& family : families)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch: they apply the configured aliases and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        // The string belongs to the match, so the path is copied before FcPatternDestroy frees it.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        face.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
        // An oblique match already slants, so only an upright one is slanted artificially.
        face.syntheticItalic = italic && slant == FC_SLANT_ROMAN;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            reinterpret_cast<char*>(family) != families.front() && reported_.insert(name).second)
            std::cerr << "font " << families.front() << " not found for \"" << name << "\", using "
                      << reinterpret_cast<char*>(family) << '\n';
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return faces_.emplace(key, std::move(face)).first->second;
}

TTF_Font* FontBook::font(const FontChoice& choice) {
    const int pixels = pixelSizeOf(choice.points);
    const auto key = std::make_tuple(choice.name, pixels, choice.bold, choice.italic, choice.underline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    const Face& face = faceFor(choice.name, choice.bold, choice.italic);
    TTF_Font* font = face.file.empty() ? nullptr : TTF_OpenFont(face.file.c_str(), pixels);
    if (font) {
        int style = TTF_STYLE_NORMAL;
        if (face.syntheticBold) style |= TTF_STYLE_BOLD;
        if (face.syntheticItalic) style |= TTF_STYLE_ITALIC;
        if (choice.underline) style |= TTF_STYLE_UNDERLINE;
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    } else if (reported_.insert("\x01" + choice.name).second) {
        // The \x01 prefix keeps this notice apart, in reported_, from the fallback notice for the
        // same name.
        std::cerr << "no font could be opened for \"" << choice.name << "\": text is not drawn\n";
    }
    // A null is kept too, so a font that failed to open is not tried again on the next request.
    fonts_.emplace(key, font);
    return font;
}

}  // namespace frame::sdl
