/*
 * Converts a decoded sound to the device's format bit by bit, as its reader asks for bytes. open()
 * feeds the first piece, so a conversion that fails at once is reported before playing starts;
 * read() feeds further pieces until enough converted bytes are held. Once the samples run out the
 * converter is flushed, and flushed_ then bars further feeding.
 */
#include "frame/sdl/sound/sound_stream.h"

#include <algorithm>

namespace frame::sdl {
namespace {

// Sample frames of the file given to the converter at a time; SDL's
// converter drops part of the end of a sound given in larger pieces.
constexpr std::size_t kPieceFrames = 256;

std::size_t frameBytes(const SDL_AudioSpec& format) {
    return std::size_t{format.channels} * (SDL_AUDIO_BITSIZE(format.format) / 8);
}

}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(LoadedSound sound, const SDL_AudioSpec& device, std::string& problem) {
    SDL_AudioStream* stream = SDL_NewAudioStream(sound.format.format, sound.format.channels, sound.format.freq,
                                                 device.format, device.channels, device.freq);
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    // The object owns the stream from here, so a failed first piece frees it through the
    // destructor.
    std::unique_ptr<SoundStream> playing(new SoundStream(std::move(sound), stream));
    if (!playing->feedPiece()) {
        problem = SDL_GetError();
        return nullptr;
    }
    return playing;
}

SoundStream::~SoundStream() { SDL_FreeAudioStream(stream_); }

bool SoundStream::feedPiece() {
    if (flushed_) return true;
    // With 4-byte frames a piece is 1024 bytes, so 2500 bytes go in as 1024, 1024 and 452; the
    // call after that finds nothing left and flushes.
    const std::size_t piece = std::min(kPieceFrames * frameBytes(sound_.format), sound_.length - fed_);
    if (piece == 0) {
        flushed_ = true;
        return SDL_AudioStreamFlush(stream_) == 0;
    }
    if (SDL_AudioStreamPut(stream_, sound_.samples.get() + fed_, static_cast<int>(piece)) != 0) return false;
    fed_ += piece;
    return true;
}

std::size_t SoundStream::read(Uint8* out, std::size_t length) {
    while (!flushed_ && heldBytes() < length) {
        if (!feedPiece()) {
            // What SDL cannot convert ends the sound where it is.
            flushed_ = true;
            // Dropping the held bytes makes ended() true at once.
            SDL_AudioStreamClear(stream_);
            return 0;
        }
    }
    // After the flush fewer bytes than asked for may remain, so the result can be short.
    const int got = SDL_AudioStreamGet(stream_, out, static_cast<int>(length));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Flushing alone is not the end: converted bytes may still be waiting to be read.
bool SoundStream::ended() const { return flushed_ && heldBytes() == 0; }

std::size_t SoundStream::heldBytes() const {
    return static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(stream_), 0));
}

std::uint64_t SoundStream::milliseconds() const {
    // Multiplying first keeps fractions of a second: 44100 bytes at 176400 a second give 250.
    return sound_.length * std::uint64_t{1000} / std::max<std::uint64_t>(bytesPerSecond(sound_.format), 1);
}

}  // namespace frame::sdl
