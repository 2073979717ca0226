// The single sound channel: a new sound cuts the one playing; a missing or
// unreadable file plays a short built-in beep. Audio opens with the first
// sound, and a machine without an audio device stays silent. Files are read
// through the media-file reader and checked before the mixer sees them.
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

    // The built-in sound as a complete WAV file.
    static std::vector<std::uint8_t> defaultSoundWav();

private:
    bool open();
    Mix_Chunk* chunkFor(const std::optional<std::filesystem::path>& file);
    void makeRoomFor(std::size_t bytes);

    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    Mix_Chunk* beep_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;  // the sounds that decoded
    std::size_t chunkBytes_ = 0;
    MediaFiles files_{"sound", "the default sound plays instead"};
};

}  // namespace frame::sdl
