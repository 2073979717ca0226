/*
 * Checks that findPath accepts either slash and any letter case and returns the path as it is
 * spelt on disk.
 */
#include <gtest/gtest.h>

#include "frame/media_path.h"
#include "temp_dir.h"

namespace frame::test {
namespace {

TEST(MediaPath, EitherSeparatorAnyLetterCase) {
    TempDir dir;
    dir.write("Program/sonerezh/sonerezh14/son1.wav", "");
    dir.write("Skeudenn/skeu2/A.jpg", "");
    dir.write("skeudenn2/x.gif", "");
    const std::pair<const char*, const char*> cases[] = {
        {"Program\\sonerezh\\sonerezh14\\son1.wav", "Program/sonerezh/sonerezh14/son1.wav"},
        {"program/SONEREZH/Sonerezh14/SON1.WAV", "Program/sonerezh/sonerezh14/son1.wav"},
        {"skeudenn\\skeu2\\a.JPG", "Skeudenn/skeu2/A.jpg"},
        {"Skeudenn2\\X.gif", "skeudenn2/x.gif"},
        {".\\Skeudenn2\\x.gif", "skeudenn2/x.gif"},
    };
    // The whole path is compared, so every folder must come back in its spelling on disk, not as
    // written.
    for (auto [written, actual] : cases) {
        auto found = findPath(written, dir.path());
        ASSERT_TRUE(found) << written;
        EXPECT_EQ(*found, dir.path() / actual) << written;
    }
    // An empty path, or one made of separators alone, finds nothing rather than the base folder.
    for (const char* missing : {"Skeudenn\\skeu3\\a.jpg", "Skeudenn\\skeu2\\b.jpg", "", "\\\\"})
        EXPECT_FALSE(findPath(missing, dir.path())) << missing;
}

TEST(MediaPath, AnExactMatchWinsOverAnotherCase) {
    TempDir dir;
    // Two folders differing only in case can exist side by side only on a case-sensitive file
    // system.
    dir.write("son/a.wav", "lower");
    dir.write("SON/a.wav", "upper");
    EXPECT_EQ(*findPath("SON\\a.wav", dir.path()), dir.path() / "SON/a.wav");
}

}  // namespace
}  // namespace frame::test
