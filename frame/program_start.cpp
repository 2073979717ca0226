/*
 * Finds and launches other programs on a POSIX system. The mount table becomes a list of drive
 * letters, locateProgram uses that list to turn a written name into an executable file, and
 * spawnProgram starts the file with the environment childEnvironment has built. A started child
 * then needs one awaitEnd call, or it stays a zombie after its end for as long as this process
 * runs. No state is kept here between calls, but spawnProgram resets the SIGCHLD handling of the
 * whole process.
 */
#include "frame/program_start.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "frame/media_path.h"
#include "frame/startup_id.h"

namespace frame {
namespace {

// A mount table separates its fields by blanks, so a blank inside a path is written as a backslash
// and three octal digits: "/media/My\040Disc" becomes "/media/My Disc". A backslash without three
// octal digits after it is kept as it stands.
std::string unescapeMount(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string octal(field.substr(i + 1, 3));
            if (octal.size() == 3 && std::all_of(octal.begin(), octal.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(std::stoi(octal, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Optical drives are told by device name wherever they are mounted, other media by their mount
// folder.
bool removable(const std::string& device, const std::string& mount) {
    return device.rfind("/dev/sr", 0) == 0 || mount.rfind("/media/", 0) == 0 || mount.rfind("/run/media/", 0) == 0;
}

// Setting bit 0x20 lowers an ASCII letter: 'E' (0x45) becomes 'e' (0x65). The name must not be
// empty; the caller has checked that it starts with a letter.
std::string lowerDrive(std::string_view name) {
    return std::string(1, static_cast<char>(name[0] | 0x20));
}

}  // namespace

std::vector<Drive> drivesFromMountTable(std::string_view table) {
    std::vector<std::string> mounts;
    std::istringstream in{std::string(table)};
    std::string device, mount, rest;
    while (in >> device >> mount) {
        // Drops the remaining fields, so that the next read starts at the device of the following
        // line.
        std::getline(in, rest);
        mount = unescapeMount(mount);
        // A mount point listed twice gets one letter.
        if (removable(device, mount) && std::find(mounts.begin(), mounts.end(), mount) == mounts.end())
            mounts.push_back(mount);
    }
    // Letters follow the sorted paths, not the order of mounting, but a newly mounted medium can
    // still shift those after it.
    std::sort(mounts.begin(), mounts.end());
    std::vector<Drive> drives{{"c:", "/"}};
    char letter = 'd';
    for (const auto& m : mounts) {
        // "d:" to "z:" serve 23 media; further ones get no entry.
        if (letter > 'z') break;
        drives.push_back({std::string(1, letter++) + ":", m});
    }
    return drives;
}

// When the table cannot be read the text is empty, and the list is just "c:".
std::vector<Drive> systemDrives() {
    std::ifstream file("/proc/self/mounts");
    std::stringstream text;
    text << file.rdbuf();
    return drivesFromMountTable(text.str());
}

std::optional<std::filesystem::path> locateProgram(std::string_view name, const std::filesystem::path& ownDir,
                                                   const std::filesystem::path& cwd, const std::vector<Drive>& drives) {
    std::string written(name);
    std::replace(written.begin(), written.end(), '\\', '/');
    if (written.size() >= 4) {
        std::string tail = written.substr(written.size() - 4);
        // The '.' (0x2E) already has bit 0x20 set and passes unchanged, so ".EXE" compares equal
        // to ".exe".
        std::transform(tail.begin(), tail.end(), tail.begin(), [](char c) { return static_cast<char>(c | 0x20); });
        if (tail == ".exe") written.resize(written.size() - 4);
    }
    // Also catches a name that was nothing but ".exe"; front() below needs a character.
    if (written.empty()) return std::nullopt;

    std::vector<std::filesystem::path> bases;
    if (written.size() >= 2 && written[1] == ':' && std::isalpha(static_cast<unsigned char>(written[0]))) {
        const std::string entry = lowerDrive(written) + ":";
        auto drive = std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.entry == entry; });
        // An unlisted letter ends the search; the program's own folder is not tried instead.
        if (drive == drives.end()) return std::nullopt;
        // The separators after the colon must go too, or findPath would take the rest as absolute
        // and search from the root. "e:\Halvarin.exe" ends as "Halvarin" below the mount of "e:".
        written = written.substr(2);
        while (!written.empty() && written.front() == '/') written.erase(0, 1);
        bases.push_back(drive->mount);
    } else if (written.front() == '/') {
        bases.push_back("/");
    } else {
        bases = {ownDir, cwd};
    }
    for (const auto& base : bases) {
        auto found = findPath(written, base);
        if (!found) continue;
        struct stat info{};
        // Folders can carry execute permission as well, hence the test for a regular file. A match
        // that fails here does not end the search: the next base is still tried.
        if (::stat(found->c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(found->c_str(), X_OK) == 0)
            return found;
    }
    return std::nullopt;
}

std::vector<std::string> childEnvironment(const char* const* parent, const std::string& startupId) {
    // The '=' belongs to the prefix, so that a variable whose name merely begins the same way is
    // kept.
    const std::string prefix = std::string(kStartupIdVariable) + '=';
    std::vector<std::string> environment;
    for (const char* const* entry = parent; entry && *entry; ++entry)
        if (std::string_view(*entry).substr(0, prefix.size()) != prefix) environment.emplace_back(*entry);
    if (!startupId.empty()) environment.push_back(prefix + startupId);
    return environment;
}

std::optional<long> spawnProgram(const std::filesystem::path& file, const std::vector<std::string>& environment) {
    // Each child is reaped by the wait for its end (awaitEnd), so that its id
    // stays its own until then: an "ignore" inherited from our own starter
    // would have the system reap it at once. The child inherits the default.
    std::signal(SIGCHLD, SIG_DFL);
    std::string path = file.string();
    char* argv[] = {path.data(), nullptr};
    // These pointers reach into `environment`, which must stay unchanged until posix_spawn
    // returns. The closing null marks the end of the list.
    std::vector<char*> envp;
    for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, not -1 with errno.
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return std::nullopt;
    return static_cast<long>(pid);
}

void awaitEnd(long pid, std::function<void(long)> ended) {
    try {
        std::thread([pid, ended = std::move(ended)] {
            // A signal can interrupt the wait, which is then taken up again; any other failure
            // ends the loop as a reaped child does.
            while (::waitpid(static_cast<pid_t>(pid), nullptr, 0) < 0 && errno == EINTR) {
            }
            // Runs on the detached thread, where an exception escaping from `ended` would
            // terminate the whole process.
            if (ended) ended(pid);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the child stays a zombie until we end, unheard.
    }
}

std::filesystem::path ownExecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe;
}

std::filesystem::path ownDirectory() {
    const auto exe = ownExecutable();
    std::error_code ec;
    // The error_code overload does not throw for a missing current directory; the result is then
    // an empty path.
    return exe.empty() ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace frame
