// Fuzz target for sound loading as the speaker does it: the header check,
// SDL's WAV loader and the conversion to the device's format as the device
// reads it, over any bytes. A file the checks let through must convert
// without reading or writing out of bounds, to a sound within the length
// cap, holding only a bounded piece converted at a time.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "frame/sdl/sound/sound_decode.h"
#include "frame/sdl/sound/sound_stream.h"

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
    auto sound = frame::sdl::loadSound({data, size}, problem);
    if (!sound) return 0;
    const auto stream = frame::sdl::SoundStream::open(std::move(*sound), device, problem);
    if (!stream) return 0;
    std::vector<Uint8> buffer(4096);
    std::uint64_t converted = 0;
    while (!stream->ended()) {
        converted += stream->read(buffer.data(), buffer.size());
        if (stream->heldBytes() > (std::size_t{1} << 20)) std::abort();
    }
    if (converted >= std::uint64_t{frame::sdl::kMaxSoundSeconds} * 44100 * 4) std::abort();
    return 0;
}
