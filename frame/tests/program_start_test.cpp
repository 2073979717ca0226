#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "frame/program_start.h"
#include "frame/startup_id.h"
#include "frame/system_platform.h"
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

// A script that writes one line into "started" in one step (written aside,
// then renamed), and the line once it is there.
std::string reportingScript(const std::string& line) {
    return "#!/bin/sh\necho \"" + line + "\" > \"started-$$\"\nmv \"started-$$\" started\n";
}

std::string waitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramStart, SpawnsWithoutShellOrArgumentsInTheCurrentDirectory) {
    TempDir dir;
    dir.enter();
    const auto script = dir.write("program/Halvarin", reportingScript("$# $SEEN"), true);
    auto pid = spawnProgram(script, {"SEEN=yes"});
    ASSERT_TRUE(pid);
    EXPECT_EQ(waitForFile(dir.path() / "started"), "0 yes\n");
    EXPECT_FALSE(spawnProgram(dir.path() / "nothing-here", {}));
}

TEST(ProgramStart, ChildEnvironmentReplacesTheStartersOwnStartupId) {
    const char* parent[] = {"HOME=/home/ann", "DESKTOP_STARTUP_ID=old_TIME5", "DISPLAY=:0", "DESKTOP_STARTUP_IDX=kept", nullptr};
    struct Case { const char* id; std::vector<std::string> expected; };
    const Case cases[] = {
        {"new_TIME9", {"HOME=/home/ann", "DISPLAY=:0", "DESKTOP_STARTUP_IDX=kept", "DESKTOP_STARTUP_ID=new_TIME9"}},
        {"", {"HOME=/home/ann", "DISPLAY=:0", "DESKTOP_STARTUP_IDX=kept"}},
    };
    for (const auto& c : cases) EXPECT_EQ(childEnvironment(parent, c.id), c.expected) << c.id;
    EXPECT_EQ(childEnvironment(nullptr, "x_TIME1"), std::vector<std::string>{"DESKTOP_STARTUP_ID=x_TIME1"});
}

// The machine without sound, pictures or display: only program start matters here.
class StartingPlatform : public SystemPlatform {
public:
    void playSound(const std::optional<std::filesystem::path>&) override {}
    std::optional<PixelSize> loadPicture(const std::filesystem::path&) override { return std::nullopt; }
    void switchDisplay(int, int) override {}
};

// The started program is handed an id carrying the time of the click that
// started it, never the id its starter was handed; without a click time it
// gets none.
TEST(ProgramStart, TheStartedProgramIsHandedTheTimeOfTheClick) {
    TempDir dir;
    dir.enter();
    dir.write("program/Halvarin", reportingScript("$DESKTOP_STARTUP_ID"), true);
    ::setenv("DESKTOP_STARTUP_ID", "Peskadil-1-host-Talvoren-1_TIME77", 1);
    struct Case { std::optional<std::uint32_t> clickTime; const char* expectedTime; };
    const Case cases[] = {{5173u, "5173"}, {std::nullopt, ""}};
    for (const auto& c : cases) {
        std::filesystem::remove(dir.path() / "started");
        StartingPlatform platform;
        platform.setUserTimeSource([&] { return c.clickTime; });
        ASSERT_TRUE(platform.startProgram("program\\halvarin.exe"));
        std::string id = waitForFile(dir.path() / "started");
        ASSERT_FALSE(id.empty());
        id.pop_back();  // the line's end
        if (!c.clickTime) {
            EXPECT_EQ(id, "");
            continue;
        }
        EXPECT_EQ(startupTime(id), c.clickTime) << id;
        EXPECT_NE(id.find("-Halvarin-1_TIME"), std::string::npos) << id;
    }
    ::unsetenv("DESKTOP_STARTUP_ID");
}

// The ends a starter hears, in the order they came.
class EndLog {
public:
    SystemPlatform::EndListener listener() {
        return [this](long pid) {
            const std::lock_guard lock(mutex_);
            ended_.push_back(pid);
            changed_.notify_all();
        };
    }
    // The ends heard once `count` have come, or after five seconds.
    std::vector<long> await(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return ended_.size() >= count; });
        return ended_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<long> ended_;
};

bool reaped(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The starter hears each program it started end, on its own and with its
// id, while another still runs, and the ended one is gone, not a zombie.
TEST(ProgramStart, TheStarterHearsEachStartedProgramEnd) {
    TempDir dir;
    dir.enter();
    dir.write("Quick", "#!/bin/sh\nexit 3\n", true);
    // Ends once told to, or on its own after some seconds.
    dir.write("Slow", "#!/bin/sh\nfor i in $(seq 300); do [ -e go ] && exit; sleep 0.02; done\n", true);
    EndLog log;
    StartingPlatform platform;
    platform.setEndListener(log.listener());
    const auto slow = platform.startProgram("Slow");
    const auto quick = platform.startProgram("Quick.exe");
    ASSERT_TRUE(slow && quick);
    EXPECT_EQ(log.await(1), std::vector<long>{*quick});
    EXPECT_TRUE(reaped(*quick));
    dir.write("go", "");
    EXPECT_EQ(log.await(2), (std::vector<long>{*quick, *slow}));
    EXPECT_TRUE(reaped(*slow));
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
