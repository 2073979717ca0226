// The media tree is whatever a teacher copied next to the programs: the real
// lookup, picture store and speaker over files that are no pictures or
// sounds at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "frame/form.h"
#include "frame/sdl/sdl_platform.h"
#include "frame/tests/temp_dir.h"

namespace frame::sdl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The stream over the buffer cannot grow, but 12 pixels of at most 4 bytes and a header stay far
// below 1024. The position after saving is the file's length and must be read before the stream is
// closed.
Bytes smallBmp() {
    SurfacePtr s = makeSurface(4, 3);
    Bytes buffer(1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    SDL_SaveBMP_RW(s.get(), rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

// 4 KB whose data chunk claims 128 MiB.
Bytes hugeWavChunk() {
    Bytes b = Speaker::defaultSoundWav();
    b.resize(4096);
    const std::uint32_t claimed = 128u << 20;
    // Writes the size lowest byte first, as WAV files hold it: 128 MiB is 0x08000000, so bytes 40
    // to 43 become 0, 0, 0, 8.
    for (int i = 0; i < 4; ++i) b[40 + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
    return b;
}

void writeBytes(const fs::path& file, const Bytes& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the whole file is
    // written before a case goes on to stretch or lock it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

Design oneImage() {
    Design design;
    design.controls.push_back(image("Image1").at(0, 0, 300, 300));
    return design;
}

// The platform uses the picture store and the speaker, and the form uses the platform, so the
// order of these members matters.
struct HostileMedia : ::testing::Test {
    frame::test::TempDir dir;
    PictureStore pictures;
    Speaker speaker;
    SdlPlatform platform{pictures, speaker};
    Form form{oneImage(), platform};

    HostileMedia() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::alarm(60);  // a FIFO opened for reading would block for good
        dir.enter();
        fs::create_directory(dir.path() / "skeudenn");
    }
    // Cancels the alarm, which would otherwise end the process during a later test.
    ~HostileMedia() override {
        ::alarm(0);
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(HostileMedia, EveryFileThatIsNoPictureOrSoundGivesThePlaceholderOrTheDefaultSoundAndOneLine) {
    // Decides what the locked case expects: the picture for root, the placeholder for any other
    // user.
    const bool rootUser = ::geteuid() == 0;  // reads files of any permission
    struct Case {
        const char* name;
        // Makes the entry at `file` where a picture or a sound (`valid`) is expected.
        std::function<void(const fs::path& file, const Bytes& valid)> make;
        bool readable;
        const char* why = nullptr;  // what the lines of both say, where a case tells more than unreadable
    };
    const Case cases[] = {
        {"folder", [](const fs::path& f, const Bytes&) { fs::create_directory(f); }, false},
        {"loop", [](const fs::path& f, const Bytes&) {
             // Two links that point at each other, so opening either never reaches a file.
             fs::create_symlink(f.string() + ".other", f);
             fs::create_symlink(f, f.string() + ".other");
         }, false},
        {"fifo", [](const fs::path& f, const Bytes&) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, false},
        {"zeros", [](const fs::path& f, const Bytes&) { fs::create_symlink("/dev/zero", f); }, false},
        {"sparse", [](const fs::path& f, const Bytes& valid) {
             writeBytes(f, valid);
             // The start is still a valid file; only the length, stretched to 3 GiB with a hole
             // that needs hardly any disk space, is out of bounds. The LL matters, as 3 << 30 does
             // not fit a 32-bit int.
             ASSERT_EQ(::truncate(f.c_str(), 3LL << 30), 0);
         }, false},
        {"hugechunk", [](const fs::path& f, const Bytes&) { writeBytes(f, hugeWavChunk()); }, false},
        {"empty", [](const fs::path& f, const Bytes&) { writeBytes(f, {}); }, false, "(empty file)"},
        {"locked", [](const fs::path& f, const Bytes& valid) {
             writeBytes(f, valid);
             fs::permissions(f, fs::perms::none);
         }, rootUser},
        // Written in another case than on disk, and readable.
        {"oddcase", [](const fs::path& f, const Bytes& valid) { writeBytes(f, valid); }, true},
    };
    const Bytes bmp = smallBmp(), wav = Speaker::defaultSoundWav();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // One maker serves both names, so the hugechunk case also puts WAV bytes where a picture
        // is expected.
        c.make(dir.path() / "skeudenn" / (name + ".bmp"), bmp);
        c.make(dir.path() / "skeudenn" / (name + ".wav"), wav);
        // Each case is asked for in another spelling than on disk, such as SKEUDENN\folder.BMP for
        // skeudenn/folder.bmp, so the lookup has to match case and separators before the file
        // itself is judged.
        const std::string upper = "SKEUDENN\\" + name;
        ::testing::internal::CaptureStderr();
        // The second round must add no line: the counts below expect one for the picture and one
        // for the sound after two attempts at each.
        for (int twice = 0; twice < 2; ++twice) {
            form.loadPicture("Image1", upper + ".BMP");
            form.playSound(upper + ".Wav");
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        const Picture& shown = form["Image1"].picture;
        if (c.readable) {
            EXPECT_EQ(shown.from, Picture::From::File);
            EXPECT_EQ(shown.widthPx, 4);
            // The name kept in the picture must lead back to the loaded file in the store.
            EXPECT_NE(pictures.file(shown.source), nullptr);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(shown.from, Picture::From::Placeholder);
            // The search is for the small-letter ending, so the line has to give the name as on
            // disk and not as it was asked for.
            EXPECT_EQ(count(said, name + ".bmp"), 1u) << said;
            EXPECT_EQ(count(said, name + ".wav"), 1u) << said;
            if (c.why) {
                EXPECT_EQ(count(said, std::string("picture not readable ") + c.why), 1u) << said;
                EXPECT_EQ(count(said, std::string("sound not readable ") + c.why), 1u) << said;
            }
        }
    }
}

}  // namespace
}  // namespace frame::sdl
