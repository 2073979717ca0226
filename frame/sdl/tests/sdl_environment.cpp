// Fonts and SDL for the back end's tests; no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig and the display libraries keep caches for the process's life.
    return "leak:libfontconfig\nleak:libSDL2\nleak:libX11\nleak:libdbus\n";
}

namespace {

class SdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override {
        TTF_Quit();
        SDL_Quit();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace
