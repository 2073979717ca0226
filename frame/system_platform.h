// The parts of the real platform that need no display: program start, the
// drive list and the clock of day. The SDL back end adds sound, pictures and
// the display.
#pragma once

#include <cstdint>
#include <functional>

#include "frame/platform.h"

namespace frame {

class SystemPlatform : public Platform {
public:
    // The display's clock at the user's last click or key press on this
    // program's window; nothing before the first one or without a display.
    using UserTimeSource = std::function<std::optional<std::uint32_t>()>;

    // A started program gets a startup id carrying that time, with which its
    // window claims the focus on a desktop that guards it.
    void setUserTimeSource(UserTimeSource source) { userTime_ = std::move(source); }

    // Told of each program started here, with the startup id it was handed
    // (empty when it got none), before startProgram returns.
    using StartListener = std::function<void(long pid, const std::string& startupId)>;
    void setStartListener(StartListener listener) { started_ = std::move(listener); }

    // Told, on a thread of its own, the id of each program started here once
    // it has ended; each started program is reaped whether or not one listens.
    using EndListener = std::function<void(long pid)>;
    void setEndListener(EndListener listener) { ended_ = std::move(listener); }

    std::optional<long> startProgram(const std::string& name) override;
    std::vector<std::string> drives() override;
    double secondsSinceMidnight() override;

private:
    std::string startupIdFor(const std::filesystem::path& program);

    UserTimeSource userTime_;
    StartListener started_;
    EndListener ended_;
    unsigned startsMade_ = 0;
};

}  // namespace frame
