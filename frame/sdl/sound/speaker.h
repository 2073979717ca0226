// The single sound channel: a new sound cuts the one playing; a missing or
// unreadable file plays a short built-in beep. Audio opens with the first
// sound, and a machine without an audio device stays silent. Files are read
// through the media-file reader and checked before SDL's WAV loader sees
// them; the sound playing is converted by the device's own thread as it
// plays, so starting one costs the same whatever its length.
// An open audio device keeps a thread running, so it is closed again once
// the last sound has been silent for a while and reopened by the next one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_audio.h>

#include "frame/media_file.h"
#include "frame/sdl/sound/sound_stream.h"

namespace frame::sdl {

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void play(const std::optional<std::filesystem::path>& file);

    // While held, a sound asked for is kept until release() plays it: the
    // start-up sound waits for the first frame instead of delaying it. One
    // channel, so only the last request counts.
    void hold() { held_ = true; }
    void release();

    // When the device is to be closed for silence, in SDL ticks; nullopt
    // while it is closed. The event loop wakes for it and calls closeIfQuiet.
    std::optional<Uint64> closeAt() const;
    void closeIfQuiet(Uint64 now);
    bool isOpen() const { return state_ == State::Open; }
    // Whether the sound last played is still sounding.
    bool playing() const;

    // The built-in sound as a complete WAV file.
    static std::vector<std::uint8_t> defaultSoundWav();

private:
    bool open();
    void close();
    std::unique_ptr<SoundStream> streamFor(const std::optional<std::filesystem::path>& file);
    std::unique_ptr<SoundStream> streamOf(const std::vector<std::uint8_t>& wav, std::string& problem) const;
    // The device thread's call for its next samples.
    static void fill(void* speaker, Uint8* out, int length);

    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec format_{};  // the device's, which sounds are converted to
    std::unique_ptr<SoundStream> playing_;  // shared with the device's thread, under its lock
    MediaFiles files_{"sound", "the default sound plays instead"};
    Uint64 quietFrom_ = 0;  // when the sound playing last ends
    bool held_ = false;
    std::optional<std::optional<std::filesystem::path>> pending_;
};

}  // namespace frame::sdl
