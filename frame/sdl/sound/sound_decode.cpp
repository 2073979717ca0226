/*
 * Checks a WAV file's chunks by hand, has SDL decode it, and checks the result once more before
 * handing out the samples. loadSound() keeps that order: SDL sees the bytes after wavProblem() has
 * passed them, and rate and length are then judged by the format SDL reports. Problems travel as
 * text for the caller, not as exceptions. The small readers do no bounds checks, so sizes must be
 * tested before they are called.
 */
#include "frame/sdl/sound/sound_decode.h"

#include <algorithm>
#include <cstring>

#include <SDL_rwops.h>

namespace frame::sdl {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(Bytes b, std::size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}
bool tagAt(Bytes b, std::size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }

std::string tooLong() { return "longer than " + std::to_string(kMaxSoundSeconds / 60) + " minutes"; }

struct Format {
    std::uint32_t channels = 0, rate = 0, bits = 0;
};

bool lastsTooLong(std::uint64_t bytes, const SDL_AudioSpec& format) {
    // Whole seconds are compared, so 179.9 seconds pass and 180 are refused. At 44100 Hz, 16-bit
    // stereo, a second takes 176400 bytes and the limit is reached at 31752000.
    return bytes / std::max<std::uint64_t>(bytesPerSecond(format), 1) >= kMaxSoundSeconds;
}

std::optional<std::string> rateProblem(int rate) {
    if (rate < kMinSoundRate) return "a sample rate of " + std::to_string(rate) + " Hz, below 1 kHz";
    if (rate > kMaxSoundRate) return "a sample rate of " + std::to_string(rate) + " Hz, above 384 kHz";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> wavProblem(Bytes bytes) {
    if (bytes.empty()) return "empty file";
    // The size is tested first, because the tag checks read up to byte 12.
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return "not a WAV file";
    std::optional<Format> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t body = at + 8;
        const std::uint64_t length = le32(bytes, at + 4);
        // Compared with what remains after the chunk's header; the loop condition ensures that
        // this subtraction cannot wrap.
        if (length > bytes.size() - body)
            return "a chunk claims " + std::to_string(length) + " bytes where the file holds " +
                   std::to_string(bytes.size() - body);
        if (tagAt(bytes, at, "fmt ")) {
            if (length < 16) return "a format chunk too short";
            format = Format{le16(bytes, body + 2), le32(bytes, body + 4), le16(bytes, body + 14)};
            // All three are divisors in the length check below, so none may be zero.
            if (format->channels == 0 || format->rate == 0 || format->bits == 0) return "an empty format";
        } else if (tagAt(bytes, at, "data")) {
            if (!format) return "samples before their format";
            // No format SDL's loader reads packs a sample into fewer bits than
            // the header states, so this bounds the decoded length.
            const std::uint64_t frames = length * 8 / (std::uint64_t{format->bits} * format->channels);
            if (frames / format->rate >= kMaxSoundSeconds)
                return tooLong();
            return std::nullopt;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of 5 bytes is
        // stepped over as 6.
        at = body + length + (length & 1);
    }
    return "no samples";
}

std::uint64_t bytesPerSecond(const SDL_AudioSpec& format) {
    return std::uint64_t{static_cast<unsigned>(format.freq)} * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
}

std::optional<LoadedSound> loadSound(Bytes bytes, std::string& problem) {
    if (auto why = wavProblem(bytes)) {
        problem = *why;
        return std::nullopt;
    }
    LoadedSound sound;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the reader itself, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &sound.format, &raw,
                        &length)) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    // Owned from here on, so the early returns below free SDL's buffer.
    sound.samples.reset(raw);
    // The rate as SDL read it is the one its converter would be given.
    if (auto why = rateProblem(sound.format.freq)) {
        problem = *why;
        return std::nullopt;
    }
    // A header whose sample size lies passes the check above; the decoded
    // length cannot lie.
    if (lastsTooLong(length, sound.format)) {
        problem = tooLong();
        return std::nullopt;
    }
    const std::size_t frameBytes = sound.format.channels * (SDL_AUDIO_BITSIZE(sound.format.format) / 8);
    // Cuts off an incomplete last frame: with 4-byte frames, 1003 bytes become 1000.
    sound.length = length - length % std::max<std::size_t>(frameBytes, 1);
    return sound;
}

}  // namespace frame::sdl
