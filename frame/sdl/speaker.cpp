/*
 * Plays one sound at a time on SDL_mixer's channel 0. A request opens audio if needed, takes its
 * decoded chunk from a cache keyed by path or loads it, and falls back on the built-in beep. The
 * cached chunks and the beep belong to the speaker, which stops playback before freeing them.
 */
#include "frame/sdl/speaker.h"

#include <cmath>
#include <iostream>
#include <utility>

#include <SDL.h>

namespace frame::sdl {

namespace {

constexpr int kRate = 22050;
constexpr std::size_t kMaxChunks = 48;

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 255);
    out.push_back((v >> 8) & 255);
}
void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> Speaker::defaultSoundWav() {
    // 180 ms of a soft two-tone chime, mono 16-bit, faded in and out.
    const int samples = kRate * 180 / 1000;
    std::vector<std::uint8_t> wav;
    putTag(wav, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 3969 samples make 7938 data bytes, plus 36
    // gives 7974.
    put32(wav, 36 + samples * 2);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    putTag(wav, "data");
    put32(wav, samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double frequency = i < samples / 2 ? 880.0 : 660.0;
        // Ramps over 10 ms (220.5 samples) at both ends; sample 0 is silent and sample 110 is at
        // about half volume.
        const double envelope = std::min(1.0, std::min(i, samples - i) / (kRate * 0.01));
        const auto value = static_cast<std::int16_t>(std::lround(9000 * envelope * std::sin(2 * M_PI * frequency * t)));
        put16(wav, static_cast<std::uint16_t>(value));
    }
    return wav;
}

Speaker::~Speaker() {
    // Only a successful open() leaves anything to undo.
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (beep_) Mix_FreeChunk(beep_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::open() {
    // A failed open is remembered, so later sounds do not try the device again.
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate * 2, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "no audio output (" << SDL_GetError() << "): sounds are silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    const auto wav = defaultSoundWav();
    beep_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    state_ = State::Open;
    return true;
}

Mix_Chunk* Speaker::chunkFor(const std::optional<std::filesystem::path>& file) {
    if (!file) return beep_;
    const std::string path = file->string();
    // A null entry marks a file that failed to load, which is not tried again while the entry
    // stays.
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second ? it->second : beep_;
    // Failed files count towards the 48 too. The whole cache goes at once, after a halt because
    // the channel may be playing one of its chunks; the beep is kept apart and survives.
    if (chunks_.size() >= kMaxChunks) {
        Mix_HaltChannel(0);
        for (auto& [p, chunk] : chunks_) Mix_FreeChunk(chunk);
        chunks_.clear();
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk && reported_.insert(path).second)
        std::cerr << "sound not readable, the default sound plays instead: " << path << '\n';
    chunks_[path] = chunk;
    return chunk ? chunk : beep_;
}

void Speaker::play(const std::optional<std::filesystem::path>& file) {
    if (held_) {
        // The outer optional says that a request waits; an empty inner one asks for the beep.
        pending_ = file;
        return;
    }
    if (!open()) return;
    if (Mix_Chunk* chunk = chunkFor(file)) Mix_PlayChannel(0, chunk, 0);
}

void Speaker::release() {
    held_ = false;
    // With held_ still set, play() would only store the request again.
    if (pending_) play(*std::exchange(pending_, std::nullopt));
}

}  // namespace frame::sdl
