// WAV files made ready for the audio device. SDL's WAV loader trusts the
// lengths a header claims (a data chunk claiming more than the file holds
// makes it read far past its buffer), so the header is checked first: every
// chunk up to the samples lies inside the file, and the sound lasts at most
// a few minutes once decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <SDL_audio.h>

namespace frame::sdl {

constexpr int kMaxSoundSeconds = 180;

// What makes the bytes no WAV file SDL may load; nullopt when they are one.
std::optional<std::string> wavProblem(std::span<const std::uint8_t> bytes);

// The bytes as samples in the device's format (rate, sample format and
// channels of `device`); nullopt, with the reason in `problem`, when they
// are none.
std::optional<std::vector<std::uint8_t>> decodeSound(std::span<const std::uint8_t> bytes, const SDL_AudioSpec& device,
                                                     std::string& problem);

// Bytes a second of sound takes in that format.
std::uint64_t bytesPerSecond(const SDL_AudioSpec& format);

}  // namespace frame::sdl
