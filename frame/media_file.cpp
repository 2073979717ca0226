/*
 * Reads regular files into memory up to a size cap and remembers which ones failed. The free
 * functions check the path, open it, check the open file again and then read; a failed read
 * returns nullopt with the reason in a string. The class wraps them with two maps keyed by path
 * text, holding the stamp taken when a file was reported. Comparing that stamp with the current
 * one decides whether to read or report again.
 */
#include "frame/media_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

namespace frame {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileStamp stampFrom(const struct stat& info) {
    // The status change time moves with every write, chmod or rename.
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec};
}

// The shift drops the remainder: a cap of 33554432 bytes prints as 32 MB, one below 1048576 as 0
// MB.
std::string sizeProblem(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes >> 20) + " MB";
}

// Closes its descriptor on whichever return leaves the reader; copying is deleted because two
// owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<FileStart> readMediaFileStart(const std::filesystem::path& file, std::size_t maxBytes, std::size_t upTo,
                                            std::string& why) {
    // Looked at before it is opened: opening a device or a FIFO can block or
    // have effects of its own.
    struct stat info{};
    // stat follows symbolic links, so a loop of them fails here and its error text becomes the
    // reason.
    if (::stat(file.c_str(), &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = kindOf(info.st_mode);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = sizeProblem(maxBytes);
        return std::nullopt;
    }
    // O_NONBLOCK: something swapped in since the look above must not block.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    // The path may name another file by now, so type and size are taken again from the descriptor
    // that will be read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "changed while opened";
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = sizeProblem(maxBytes);
        return std::nullopt;
    }
    // Only the size stated: a file growing meanwhile is not followed.
    FileStart start;
    start.length = static_cast<std::size_t>(info.st_size);
    std::vector<std::uint8_t>& bytes = start.bytes;
    // With a length of 5000 and upTo of 64, 64 bytes are read while length still says 5000.
    bytes.resize(std::min(start.length, upTo));
    std::size_t got = 0;
    // read may deliver less than asked, so the loop goes on from got until the buffer is full or
    // the file ends.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file that shrank meanwhile ends early: the unfilled tail of zeros is cut off, but length
    // keeps the earlier size.
    bytes.resize(got);
    return start;
}

std::optional<std::vector<std::uint8_t>> readMediaFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string& why) {
    auto start = readMediaFileStart(file, maxBytes, SIZE_MAX, why);
    if (!start) return std::nullopt;
    return std::move(start->bytes);
}

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
    struct stat info{};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return stampFrom(info);
}

std::optional<std::vector<std::uint8_t>> MediaFiles::read(const std::filesystem::path& file) {
    auto start = readStart(file, SIZE_MAX);
    if (!start) return std::nullopt;
    return std::move(start->bytes);
}

std::optional<FileStart> MediaFiles::readStart(const std::filesystem::path& file, std::size_t upTo) {
    if (auto it = refused_.find(file.string()); it != refused_.end()) {
        // Two nullopt stamps compare equal, so a missing file stays refused in silence until it
        // can be looked at.
        if (stampOf(file) == it->second) return std::nullopt;
        refused_.erase(it);
    }
    std::string why;
    auto start = readMediaFileStart(file, maxBytes_, upTo, why);
    if (!start) refuse(file, why);
    return start;
}

void MediaFiles::refuse(const std::filesystem::path& file, std::string_view why) {
    refused_[file.string()] = stampOf(file);
    std::cerr << kind_ << " not readable (" << why << "), " << instead_ << ": " << file.string() << '\n';
}

void MediaFiles::sayPartial(const std::filesystem::path& file, std::string_view why) {
    const auto stamp = stampOf(file);
    if (auto it = partial_.find(file.string()); it != partial_.end() && it->second == stamp) return;
    partial_[file.string()] = stamp;
    std::cerr << kind_ << " drawn in part (" << why << "): " << file.string() << '\n';
}

}  // namespace frame
