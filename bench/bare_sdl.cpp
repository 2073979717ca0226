// The yardstick: a bare SDL2 program that opens a 640 × 480 window at the
// top-left corner, draws one line of text through the window surface (its
// font found through fontconfig, as the suite's programs do), and draws the
// line in another colour on each click. It sleeps between events.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace {

std::string fontFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    std::string file;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

void draw(SDL_Window* window, TTF_Font* font, bool red) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 224, 224, 224));
    const SDL_Color colour = red ? SDL_Color{255, 0, 0, 255} : SDL_Color{255, 128, 0, 255};
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Demat ! Kuitaad", colour)) {
        SDL_Rect at{100, 100, text->w, text->h};
        SDL_BlitSurface(text, nullptr, surface, &at);
        SDL_FreeSurface(text);
    }
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 480, SDL_WINDOW_BORDERLESS);
    TTF_Font* font = TTF_OpenFont(fontFile().c_str(), 40);
    if (!window || !font) return 1;
    bool red = false;
    draw(window, font, red);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_MOUSEBUTTONUP) draw(window, font, red = !red);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw(window, font, red);
    }
    TTF_CloseFont(font);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
