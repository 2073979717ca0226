// Fonts by the names and point sizes the designs give, found through
// fontconfig and opened with SDL_ttf at 96 dots per inch.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace frame::sdl {

struct FontChoice {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    auto operator<=>(const FontChoice&) const = default;
};

// Point size at 96 dpi to whole pixels (8.25 pt is 11 px, 13.5 pt is 18 px).
int pixelSizeOf(double points);

class FontBook {
public:
    FontBook() = default;
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

    // Null when no font at all can be opened; that is said once on stderr.
    TTF_Font* font(const FontChoice& choice);

private:
    struct Face {
        std::string file;
        bool syntheticBold = false;
        bool syntheticItalic = false;
    };
    const Face& faceFor(const std::string& name, bool bold, bool italic);

    std::map<std::tuple<std::string, bool, bool>, Face> faces_;
    std::map<std::tuple<std::string, int, bool, bool, bool>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

}  // namespace frame::sdl
