/*
 * Checks which files the media readers accept, what reason they give for a refusal, and how
 * MediaFiles remembers one. Files, links and special entries are made in a temporary folder, then
 * read whole or only at the start. MediaFiles keeps a refusal per path, writes it to stderr once
 * and tries again when the path's content has changed, so those tests capture stderr around the
 * repeated reads.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "frame/media_file.h"
#include "temp_dir.h"

namespace frame::test {
namespace {

namespace fs = std::filesystem;

// A FIFO or a device opened for reading would block or never end: the
// whole test is ended rather than left hanging.
struct Watchdog {
    // When the 30 seconds run out, SIGALRM ends the whole process by default.
    Watchdog() { ::alarm(30); }
    // Cancels the pending alarm; otherwise it would strike a later test in the same process.
    ~Watchdog() { ::alarm(0); }
};

TEST(MediaFile, ReadsRegularFilesAndRefusesEverythingElse) {
    Watchdog watchdog;
    TempDir dir;
    const auto root = dir.path();
    const bool root_user = ::geteuid() == 0;  // reads files of any permission
    struct Case {
        const char* name;
        // Creates the entry to be read at the given path; it does nothing for the missing file.
        std::function<void(const fs::path&)> make;
        bool readable;
        const char* why;  // part of the reason given for a refusal
    };
    // Links are judged by what they lead to: one to a regular file is read, one to /dev/zero is
    // refused as a device. The loop links the case's path and loop2 to each other, so following it
    // never reaches a file.
    const Case cases[] = {
        {"regular file", [&](const fs::path& p) { dir.write(p.filename(), "RIFF"); }, true, ""},
        {"zero bytes", [&](const fs::path& p) { dir.write(p.filename(), ""); }, true, ""},
        {"link to a regular file",
         [&](const fs::path& p) { dir.write("target", "RIFF"); fs::create_symlink(root / "target", p); }, true, ""},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, false, "folder"},
        {"link loop",
         [&](const fs::path& p) { fs::create_symlink(root / "loop2", p); fs::create_symlink(p, root / "loop2"); },
         false, "symbolic links"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false, "FIFO"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false, "device"},
        {"sparse 3 GB",
         [](const fs::path& p) {
             const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
             // Extends the file to 3 GiB without writing data, so it takes hardly any disk space.
             // The LL is needed because 3 << 30 does not fit a 32-bit int.
             ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
             ::close(fd);
         },
         false, "larger than 32 MB"},
        {"no permission",
         [&](const fs::path& p) { dir.write(p.filename(), "RIFF"); fs::permissions(p, fs::perms::none); }, root_user,
         "Permission denied"},
        {"missing", [](const fs::path&) {}, false, "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index makes the name, case-0, case-1 and so on. The subtraction works only
        // because c is a reference into the array; a copy would have an unrelated address.
        const fs::path file = root / (std::string("case-") + std::to_string(&c - cases));
        c.make(file);
        std::string why;
        const auto bytes = readMediaFile(file, kMaxMediaFileBytes, why);
        EXPECT_EQ(bytes.has_value(), c.readable) << why;
        if (bytes) {
            // An empty file gives a value holding no bytes, so only a missing value means a
            // refusal.
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), fs::file_size(file) ? "RIFF" : "");
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
        // Its first bytes only, for a look at a header: the same refusals.
        std::string startWhy;
        // Asks for 2 bytes: "RIFF" gives "RI", while length still reports the full 4.
        const auto start = readMediaFileStart(file, kMaxMediaFileBytes, 2, startWhy);
        ASSERT_EQ(start.has_value(), bytes.has_value()) << startWhy;
        if (start) {
            EXPECT_EQ(std::string(start->bytes.begin(), start->bytes.end()), fs::file_size(file) ? "RI" : "");
            EXPECT_EQ(start->length, fs::file_size(file));
        } else {
            EXPECT_EQ(startWhy, why);
        }
    }
}

TEST(MediaFile, AFailureIsSaidOnceAndHoldsUntilTheFileChanges) {
    TempDir dir;
    const auto file = dir.write("son1.wav", "not a sound");
    MediaFiles files("sound", "the default sound plays instead");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(files.read(file));
    // The file could be read, but its caller found the content unusable. This records that
    // verdict, so later reads fail just as for an unreadable file.
    files.refuse(file, "not a WAV file");
    // The content has not changed: it is not read again.
    EXPECT_FALSE(files.read(file));
    EXPECT_FALSE(files.read(file));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Comparing the whole output shows that the two failed reads after the refusal added nothing.
    EXPECT_EQ(said, "sound not readable (not a WAV file), the default sound plays instead: " + file.string() + "\n");

    // The new content is 12 bytes against 11, so the size shows the change even if both writes
    // share a timestamp.
    dir.write("son1.wav", "RIFF....WAVE");
    EXPECT_TRUE(files.read(file));
}

TEST(MediaFile, AFolderReplacedByAFileIsReadAgain) {
    TempDir dir;
    const auto path = dir.path() / "son3.wav";
    fs::create_directory(path);
    MediaFiles files("sound", "the default sound plays instead");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(files.read(path));
    EXPECT_FALSE(files.read(path));
    // The folder has to go first, as a file cannot be written over it.
    fs::remove(path);
    dir.write("son3.wav", "RIFF");
    // Still within the capture, so the text compared below also shows that a successful read
    // prints nothing.
    EXPECT_TRUE(files.read(path));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "sound not readable (a folder), the default sound plays instead: " + path.string() + "\n");
}

}  // namespace
}  // namespace frame::test
