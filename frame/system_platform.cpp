/*
 * Starts programs and answers questions about drives and time from the operating system. A start
 * runs from finding the file through making its startup id to spawning it, and the listeners hear
 * of it only after it has succeeded.
 */
#include "frame/system_platform.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <ctime>

#include "frame/program_start.h"
#include "frame/startup_id.h"

extern char** environ;

namespace frame {

std::optional<long> SystemPlatform::startProgram(const std::string& name) {
    std::error_code ec;
    // With the error code, a working directory that has been removed does not throw.
    const auto cwd = std::filesystem::current_path(ec);
    auto file = locateProgram(name, ownDirectory(), cwd, systemDrives());
    if (!file) return std::nullopt;
    const std::string startupId = startupIdFor(*file);
    const auto pid = spawnProgram(*file, childEnvironment(environ, startupId));
    if (!pid) return pid;
    // The start is announced before the end is awaited, so a program that ends at once is not
    // reported ended first.
    if (started_) started_(*pid, startupId);
    awaitEnd(*pid, ended_);
    return pid;
}

std::string SystemPlatform::startupIdFor(const std::filesystem::path& program) {
    const auto time = userTime_ ? userTime_() : std::nullopt;
    // Without a user time there is no id, and the sequence number stays as it was.
    if (!time) return {};
    char host[HOST_NAME_MAX + 1] = {};
    // The last byte is held back so that a shortened name still ends in a nul.
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    const std::string starter = ownExecutable().filename().string();
    // The parts are views of temporary strings, which live until makeStartupId() has returned its
    // own copy.
    return makeStartupId({starter, static_cast<long>(::getpid()), host, program.filename().string(), ++startsMade_, *time});
}

std::vector<std::string> SystemPlatform::drives() {
    std::vector<std::string> entries;
    for (const auto& drive : systemDrives()) entries.push_back(drive.entry);
    return entries;
}

double SystemPlatform::secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The calendar time stops at whole seconds, so the fraction comes from the same clock reading:
    // 01:02:03.5 gives 3723.5.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}

}  // namespace frame
