/*
 * Checks a WAV's chunk headers by hand, has SDL_mixer decode it only if they pass, then measures
 * the decoded result. The length limit therefore applies twice, first to the header's figures and
 * then to the bytes produced. A refusal comes back as text for the caller to report.
 */
#include "frame/sdl/sound_decode.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

std::optional<std::string> wavProblem(Bytes bytes) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return "not a WAV file";
    std::optional<Format> format;
    // Each pass needs a whole 8-byte chunk header, so the subtraction below cannot wrap.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t body = at + 8;
        const std::uint64_t length = le32(bytes, at + 4);
        if (length > bytes.size() - body)
            return "a chunk claims " + std::to_string(length) + " bytes where the file holds " +
                   std::to_string(bytes.size() - body);
        if (tagAt(bytes, at, "fmt ")) {
            // The last field read sits at offset 14 and takes two bytes.
            if (length < 16) return "a format chunk too short";
            format = Format{le16(bytes, body + 2), le32(bytes, body + 4), le16(bytes, body + 14)};
            if (format->channels == 0 || format->rate == 0 || format->bits == 0) return "an empty format";
        } else if (tagAt(bytes, at, "data")) {
            if (!format) return "samples before their format";
            // No format the mixer reads packs a sample into fewer bits than
            // the header states, so this bounds the decoded length.
            const std::uint64_t frames = length * 8 / (std::uint64_t{format->bits} * format->channels);
            // Whole seconds, so exactly 180 is refused: 7,938,000 bytes of mono 16-bit at 22050 Hz
            // are 3,969,000 frames. The zero checks above keep both divisions defined.
            if (frames / format->rate >= kMaxSoundSeconds)
                return tooLong();
            return std::nullopt;
        }
        // Chunks are padded to even length: a 5-byte body at 20 puts the next header at 26.
        at = body + length + (length & 1);
    }
    return "no samples";
}

Mix_Chunk* decodeSound(Bytes bytes, std::string& problem) {
    if (auto why = wavProblem(bytes)) {
        problem = *why;
        return nullptr;
    }
    // The final 1 has the loader free the SDL_RWops, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    // A header whose sample size lies passes the check above; the decoded
    // length cannot lie.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::uint64_t bytesPerSecond = std::uint64_t{static_cast<unsigned>(rate)} * static_cast<unsigned>(channels) *
                                         (SDL_AUDIO_BITSIZE(format) / 8);
    // The divisor is at least 1, in case the query left its zeros in place.
    if (chunk->alen / std::max<std::uint64_t>(bytesPerSecond, 1) >= kMaxSoundSeconds) {
        Mix_FreeChunk(chunk);
        problem = tooLong();
        return nullptr;
    }
    return chunk;
}

}  // namespace frame::sdl
