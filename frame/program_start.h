// Starting another program of the suite by the name a program writes
// ("Sondavi.exe", "bonuz\Tiruvel.exe", "e:\Halvarin.exe"): no shell, no PATH
// search, no arguments, no wait.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// One entry of the drive list: "c:" is the root file system, then one letter
// per mounted removable or optical medium.
struct Drive {
    std::string entry;
    std::filesystem::path mount;
};

// Drives from the text of a mount table (/proc/self/mounts format).
std::vector<Drive> drivesFromMountTable(std::string_view table);
std::vector<Drive> systemDrives();

// The executable a written name stands for: ".exe" dropped, "\" read as "/",
// components matched without regard to case; a relative name is looked for
// beside the starting program first, then under the current directory; a
// drive letter names that drive's mount point.
std::optional<std::filesystem::path> locateProgram(std::string_view name, const std::filesystem::path& ownDir,
                                                   const std::filesystem::path& cwd, const std::vector<Drive>& drives);

// The started program's environment: the starter's own, without the startup
// id that the starter itself was handed, with the new id when there is one.
std::vector<std::string> childEnvironment(const char* const* parent, const std::string& startupId);

// Starts the file as a new process in the current directory, with no
// arguments and the given environment. The process id, or nullopt.
std::optional<long> spawnProgram(const std::filesystem::path& file, const std::vector<std::string>& environment);

// Waits for a started process to end on a thread of its own, reaps it, and
// then calls `ended` with its id on that thread. The thread outlives nothing
// but its own copy of `ended`: what that refers to must stay valid, or be
// shared with it.
void awaitEnd(long pid, std::function<void(long)> ended);

// The running executable (empty when it cannot be told) and its folder.
std::filesystem::path ownExecutable();
std::filesystem::path ownDirectory();

}  // namespace frame
