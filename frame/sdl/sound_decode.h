// WAV files made ready for the mixer. The mixer's loader trusts the lengths
// a header claims (a data chunk claiming more than the file holds makes it
// write far past its buffer), so the header is checked first: every chunk
// up to the samples lies inside the file, and the sound lasts at most a few
// minutes once decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <SDL_mixer.h>

namespace frame::sdl {

constexpr int kMaxSoundSeconds = 180;

// What makes the bytes no WAV file for the mixer; nullopt when they are one.
std::optional<std::string> wavProblem(std::span<const std::uint8_t> bytes);

// The bytes as a chunk in the mixer's format (the audio device must be
// open); null, with the reason in `problem`, when they are none.
Mix_Chunk* decodeSound(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace frame::sdl
