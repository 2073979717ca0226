// Fuzz target for finding and reading a media file: the input's first line
// is a path as a program writes it, the rest the content of one regular
// file, looked up in a tree of hostile entries (a folder, loops of links, a
// FIFO, a link to /dev/zero, a sparse 3 GB file, an empty and a locked file,
// names in several letter cases). Nothing may throw or block, and what is
// read is exactly a regular file within the cap.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "frame/media_file.h"
#include "frame/media_path.h"

namespace {

namespace fs = std::filesystem;

fs::path makeTree() {
    std::string pattern = (fs::temp_directory_path() / "talvoren-fuzz-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    const fs::path media = root / "Skeudenn";
    fs::create_directories(media / "Folder.bmp");
    fs::create_directories(media / "sub" / "SUB");
    std::ofstream(media / "empty.wav");
    std::ofstream(media / "locked.bmp") << "BM";
    fs::permissions(media / "locked.bmp", fs::perms::none);
    std::ofstream(media / "sub" / "Son.wav") << "RIFF";
    fs::create_symlink(media / "loop2", media / "loop1");
    fs::create_symlink(media / "loop1", media / "loop2");
    fs::create_symlink(media, media / "up");
    fs::create_symlink("/dev/zero", media / "zero.bmp");
    fs::create_symlink(media / "content.bmp", media / "link.BMP");
    ::mkfifo((media / "fifo.wav").c_str(), 0644);
    const int fd = ::open((media / "sparse.bmp").c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0 || ::ftruncate(fd, 3LL << 30) != 0) std::abort();
    ::close(fd);
    static fs::path made = root;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(made, ec);
    });
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = makeTree();
    static const fs::path content = root / "Skeudenn" / "content.bmp";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const std::string_view written = input.substr(0, newline);
    const std::string_view bytes = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
    // Only inside the tree: the rest of the machine is not ours to read.
    if (written.find("..") != std::string_view::npos || written.empty() || written[0] == '/' || written[0] == '\\')
        return 0;
    std::ofstream(content, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    const auto found = frame::findPath(written, root);
    if (!found) return 0;
    std::string why;
    const auto read = frame::readMediaFile(*found, frame::kMaxMediaFileBytes, why);
    if (!read) return 0;
    struct stat info{};
    if (::stat(found->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) std::abort();
    if (read->size() != static_cast<std::size_t>(info.st_size) || read->size() > frame::kMaxMediaFileBytes) std::abort();
    std::error_code ec;
    if (fs::equivalent(*found, content, ec) && std::string_view(reinterpret_cast<const char*>(read->data()), read->size()) != bytes)
        std::abort();
    return 0;
}
