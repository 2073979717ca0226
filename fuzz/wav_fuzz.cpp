// Fuzz target for sound loading as the speaker does it: the header check,
// then the mixer's own loader, over any bytes. A file the check lets through
// must decode without reading or writing out of bounds, to a sound within
// the length cap.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "frame/sdl/sound_decode.h"

extern "C" const char* __lsan_default_suppressions() {
    // SDL keeps its per-thread error text for the process's life.
    return "leak:libSDL2\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }();
    if (!ready) std::abort();
    std::string problem;
    Mix_Chunk* chunk = frame::sdl::decodeSound({data, size}, problem);
    if (!chunk) return 0;
    if (chunk->alen >= std::uint64_t{frame::sdl::kMaxSoundSeconds} * 44100 * 4) std::abort();
    Mix_FreeChunk(chunk);
    return 0;
}
