// WAV files made ready for the audio device. SDL's WAV loader trusts the
// lengths a header claims (a data chunk claiming more than the file holds
// makes it read far past its buffer), so the header is checked first: every
// chunk up to the samples lies inside the file, and the sound lasts at most
// a few minutes once decoded. SDL's resampler overflows its buffers at rates
// near 4 MHz, so a rate no sound of the suite has is refused before any
// conversion is built.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <SDL_audio.h>

namespace frame::sdl {

constexpr int kMaxSoundSeconds = 180;
constexpr int kMinSoundRate = 1000, kMaxSoundRate = 384000;

// What makes the bytes no WAV file SDL may load; nullopt when they are one.
std::optional<std::string> wavProblem(std::span<const std::uint8_t> bytes);

struct LoadedWavDeleter {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// A WAV file's samples as SDL's loader gives them, in the file's own rate
// and channels (compressed encodings decoded).
struct LoadedSound {
    SDL_AudioSpec format{};
    std::unique_ptr<Uint8, LoadedWavDeleter> samples;
    std::size_t length = 0;  // in bytes, whole sample frames
};

// The bytes' samples; nullopt, with the reason in `problem`, when they are
// none the speaker can play.
std::optional<LoadedSound> loadSound(std::span<const std::uint8_t> bytes, std::string& problem);

// Bytes a second of sound takes in that format.
std::uint64_t bytesPerSecond(const SDL_AudioSpec& format);

}  // namespace frame::sdl
