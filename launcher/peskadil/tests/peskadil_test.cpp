/*
 * Runs the starter on the test driver: the tests click controls, some after setting the drive
 * entries, and compare captions, visibility and the started paths. Each test builds its own
 * driver, so captions and start numbers do not carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "launcher/peskadil/tests/peskadil_fixture.h"

namespace launcher::testing {
namespace {

TEST(Peskadil, LoadHidesTheDeveloperViewAndLeavesTheWindowWhereItOpened) {
    auto d = starter();
    for (const char* name : kDeveloperView) EXPECT_FALSE(d.visible(name)) << name;
    for (const char* name : {"Image5", "Label18", "Label9", "Label10", "Label11", "Image4", "Label1"})
        EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_TRUE(d.form().window().maximised);
    EXPECT_EQ(d.form().window().backColor, 0x800000u);
    EXPECT_EQ(d.caption("Label1"), "kuitaad");
}

// One drive list and what must follow a click; count, entry, drivePart and colon are the texts of
// Label12, Label13, Label16 and Label2.
struct DriveCase {
    std::vector<std::string> drives;
    const char* started;
    const char* count;
    const char* entry;
    const char* drivePart;
    const char* colon;
};

TEST(Peskadil, PictureStartsTheMenuAtTheRootOfTheLastDrive) {
    const DriveCase cases[] = {
        {{"c:", "d:", "e:"}, "e:\\Halvarin.exe", "3", "e:", "e:", "2"},
        {{"c:", "f: [CDROM]"}, "f:\\Halvarin.exe", "2", "f: [CDROM]", "f:", "2"},
        {{"c:", "reseau"}, "\\Halvarin.exe", "2", "reseau", "", "0"},
        {{"c:"}, "c:\\Halvarin.exe", "1", "c:", "c:", "2"},
    };
    for (const auto& k : cases) {
        // A failure names its case by the expected path.
        SCOPED_TRACE(k.started);
        // A fresh starter per case keeps the result below at 1000, the number the driver gives a
        // first successful start.
        auto d = starter();
        d["Drive1"].driveEntries = k.drives;
        d.click("Image5");
        EXPECT_EQ(d.started(), std::vector<std::string>{k.started});
        EXPECT_EQ(d.caption("Label12"), k.count);
        EXPECT_EQ(d.caption("Label13"), k.entry);
        EXPECT_EQ(d.caption("Label16"), k.drivePart);
        EXPECT_EQ(d.caption("Label2"), k.colon);
        EXPECT_EQ(d.caption("Label17"), "1000");
        for (const char* name : kDeveloperView) EXPECT_FALSE(d.visible(name)) << name;
    }
}

TEST(Peskadil, AFailedStartEmptiesTheResultAndTheStarterGoesOn) {
    auto d = starter();
    d["Drive1"].driveEntries = {"c:", "e:"};
    d.platform().programExists = [](const std::string&) { return false; };
    d.click("Image5");
    EXPECT_EQ(d.caption("Label17"), "");
    EXPECT_FALSE(d.ended());
    d.platform().programExists = [](const std::string&) { return true; };
    d.click("Image5");
    d.click("Image5");
    // The failed attempt is logged too, so three clicks leave three starts.
    EXPECT_EQ(d.log().starts.size(), 3u);
    // The failure took no number: the second click got 1000 and the third 1001.
    EXPECT_EQ(d.caption("Label17"), "1001");
}

TEST(Peskadil, KuitaadEndsAtOnce) {
    auto d = starter();
    d.click("Label1");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.started().empty());
}

}  // namespace
}  // namespace launcher::testing
