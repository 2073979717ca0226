// A platform for tests: plays nothing, starts nothing, and answers from what
// the test set up.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "frame/platform.h"

namespace frame::testing {

class FakePlatform : public Platform {
public:
    void playSound(const std::optional<std::filesystem::path>&) override {}
    std::optional<PixelSize> loadPicture(const std::filesystem::path& file) override;
    std::optional<long> startProgram(const std::string& name) override;
    void switchDisplay(int, int) override {}
    std::vector<std::string> drives() override { return driveEntries; }
    double secondsSinceMidnight() override { return clockOfDay; }

    // Pictures that decode, by file name (as found on disk); others fail.
    std::map<std::string, PixelSize> pictures;
    // Whether a program name can be started; by default every one can.
    std::function<bool(const std::string&)> programExists = [](const std::string&) { return true; };
    std::vector<std::string> driveEntries{"c:"};
    double clockOfDay = 36000.0;

private:
    long nextPid_ = 1000;
};

}  // namespace frame::testing
