// Fuzz target for sound loading as the speaker does it: the header check,
// then SDL's WAV loader and the conversion to the device's format, over any
// bytes. A file the check lets through must decode without reading or
// writing out of bounds, to a sound within the length cap.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "frame/sdl/sound/sound_decode.h"

extern "C" const char* __lsan_default_suppressions() {
    // SDL keeps its per-thread error text for the process's life.
    return "leak:libSDL2\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    std::string problem;
    const auto samples = frame::sdl::decodeSound({data, size}, device, problem);
    if (samples && samples->size() >= std::uint64_t{frame::sdl::kMaxSoundSeconds} * 44100 * 4) std::abort();
    return 0;
}
