// A sound converted to the device's rate, sample format and channels as it
// plays, a small piece of the file's samples at a time: starting a sound
// costs the same whatever its length, and what is held converted stays
// under 150 KB (SDL's converter gathers pieces up to a buffer of its own;
// from 1 kHz that buffer makes about 140 KB).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL_audio.h>

#include "frame/sdl/sound/sound_decode.h"

namespace frame::sdl {

class SoundStream {
public:
    // nullptr, with SDL's reason in `problem`, when SDL cannot convert the
    // sound to the device's format (its first piece is given to the
    // converter here).
    static std::unique_ptr<SoundStream> open(LoadedSound sound, const SDL_AudioSpec& device, std::string& problem);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    // Writes the next samples in the device's format to `out`, up to
    // `length` bytes, and returns how many; fewer only at the sound's end.
    std::size_t read(Uint8* out, std::size_t length);
    bool ended() const;
    // Converted bytes waiting to be read.
    std::size_t heldBytes() const;
    // How long the sound plays.
    std::uint64_t milliseconds() const;

private:
    SoundStream(LoadedSound sound, SDL_AudioStream* stream) : sound_(std::move(sound)), stream_(stream) {}
    bool feedPiece();

    LoadedSound sound_;
    SDL_AudioStream* stream_;
    std::size_t fed_ = 0;  // bytes of the file's samples given to the converter
    bool flushed_ = false;
};

}  // namespace frame::sdl
