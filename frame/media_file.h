// Reading a file of the media tree. The tree is whatever a teacher copied
// next to the programs, so a directory, a FIFO, a device, a loop of symbolic
// links or a file of gigabytes may stand where a picture or a sound is
// expected. Such a file is refused without blocking, without reading more
// than a cap and without throwing, and a refused file is not read again
// until it changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// Pictures and sounds of this suite are far smaller.
constexpr std::size_t kMaxMediaFileBytes = std::size_t{32} << 20;

// The whole content of a regular file (a symbolic link to one is followed)
// of at most `maxBytes` bytes. Anything else gives nullopt and `why` says
// what it is; a device or a FIFO is never opened.
std::optional<std::vector<std::uint8_t>> readMediaFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string& why);

// The first bytes of a file, and its length, for a look at its header.
struct FileStart {
    std::vector<std::uint8_t> bytes;
    std::size_t length = 0;
};
// At most `upTo` bytes of a file that readMediaFile would read.
std::optional<FileStart> readMediaFileStart(const std::filesystem::path& file, std::size_t maxBytes, std::size_t upTo,
                                            std::string& why);

// One version of a file: a remembered failure holds until one of these
// changes.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path names now; nullopt when it cannot be looked at.
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

// readMediaFile with a memory of failures, each said once on stderr.
class MediaFiles {
public:
    // `kind` names the files in messages ("picture"); `instead` says what the
    // user gets for a failure ("a placeholder shows instead").
    MediaFiles(std::string kind, std::string instead, std::size_t maxBytes = kMaxMediaFileBytes)
        : kind_(std::move(kind)), instead_(std::move(instead)), maxBytes_(maxBytes) {}

    // nullopt also for a file refused before that has not changed since.
    std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& file);
    // The same, of the file's first `upTo` bytes.
    std::optional<FileStart> readStart(const std::filesystem::path& file, std::size_t upTo);

    // A file that was read but is of no use (not a picture, not a sound the
    // suite plays) is refused the same way.
    void refuse(const std::filesystem::path& file, std::string_view why);
    // A file that is of use only in part (a picture drawn as far as it
    // decodes) is read again, and said once until it changes.
    void sayPartial(const std::filesystem::path& file, std::string_view why);

private:
    std::string kind_, instead_;
    std::size_t maxBytes_;
    std::map<std::string, std::optional<FileStamp>> refused_, partial_;
};

}  // namespace frame
