// The parts of the real platform that need no display: program start, the
// drive list and the clock of day. The SDL back end adds sound, pictures and
// the display.
#pragma once

#include "frame/platform.h"

namespace frame {

class SystemPlatform : public Platform {
public:
    std::optional<long> startProgram(const std::string& name) override;
    std::vector<std::string> drives() override;
    double secondsSinceMidnight() override;
};

}  // namespace frame
