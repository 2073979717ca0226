// The single sound channel: a new sound cuts the one playing; a missing or
// unreadable file plays a short built-in beep. Audio opens with the first
// sound, and a machine without an audio device stays silent. Files are read
// through the media-file reader and checked before the mixer sees them.
// An open audio device keeps a thread running, so it is closed again once
// the last sound has been silent for a while and reopened by the next one.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "frame/media_file.h"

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

    // The built-in sound as a complete WAV file.
    static std::vector<std::uint8_t> defaultSoundWav();

private:
    bool open();
    void close();
    Mix_Chunk* chunkFor(const std::optional<std::filesystem::path>& file);
    void makeRoomFor(std::size_t bytes);

    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    Mix_Chunk* beep_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;  // the sounds that decoded
    std::size_t chunkBytes_ = 0;
    MediaFiles files_{"sound", "the default sound plays instead"};
    Uint64 quietFrom_ = 0;  // when the sound playing last ends
    bool held_ = false;
    std::optional<std::optional<std::filesystem::path>> pending_;
};

}  // namespace frame::sdl
