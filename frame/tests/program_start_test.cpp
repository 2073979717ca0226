#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frame/program_start.h"
#include "temp_dir.h"

namespace frame::test {
namespace {

TEST(ProgramStart, LocatesNamesAsTheProgramsWriteThem) {
    TempDir own, cwd, disc;
    own.write("Sondavi", "", true);
    own.write("bonuz/Tiruvel", "", true);
    cwd.write("program/Halvarin", "", true);
    cwd.write("Sondavi", "", true);  // beside the program wins over the current directory
    cwd.write("Plain.exe.txt", "");
    cwd.write("NotExecutable", "");
    disc.write("Halvarin", "", true);
    const std::vector<Drive> drives{{"c:", "/"}, {"e:", disc.path()}};
    struct Case { const char* name; std::filesystem::path expected; };
    const Case cases[] = {
        {"Sondavi.exe", own.path() / "Sondavi"},
        {"SONDAVI.EXE", own.path() / "Sondavi"},
        {"bonuz\\Tiruvel.exe", own.path() / "bonuz/Tiruvel"},
        {"program\\halvarin.exe", cwd.path() / "program/Halvarin"},
        {"e:\\Halvarin.exe", disc.path() / "Halvarin"},
        {"E:\\halvarin.exe", disc.path() / "Halvarin"},
        {"f:\\Halvarin.exe", {}},
        {"Missing.exe", {}},
        {"NotExecutable", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto found = locateProgram(c.name, own.path(), cwd.path(), drives);
        EXPECT_EQ(found.value_or(std::filesystem::path{}), c.expected) << c.name;
    }
}

TEST(ProgramStart, SpawnsWithoutShellOrArgumentsInTheCurrentDirectory) {
    TempDir dir;
    dir.enter();
    const auto script = dir.write("program/Halvarin", "#!/bin/sh\necho \"$#\" > started\n", true);
    auto pid = spawnProgram(script);
    ASSERT_TRUE(pid);
    const auto marker = dir.path() / "started";
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(spawnProgram(dir.path() / "nothing-here"));
}

TEST(DriveList, RootThenRemovableMediaInSortedOrder) {
    const char* table =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sr0 /media/cdrom0 iso9660 ro 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040KEY vfat rw 0 0\n"
        "/dev/sdc1 /mnt/data ext4 rw 0 0\n";
    const auto drives = drivesFromMountTable(table);
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].entry, "c:");
    EXPECT_EQ(drives[0].mount, "/");
    EXPECT_EQ(drives[1].entry, "d:");
    EXPECT_EQ(drives[1].mount, "/media/ann/USB KEY");
    EXPECT_EQ(drives[2].entry, "e:");
    EXPECT_EQ(drives[2].mount, "/media/cdrom0");
}

}  // namespace
}  // namespace frame::test
