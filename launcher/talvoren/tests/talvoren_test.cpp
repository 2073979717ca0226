/*
 * Plays the welcome program on a new driver in each test, covering its opening window, both labels
 * and a start that fails.
 */
#include <gtest/gtest.h>

#include "launcher/talvoren/tests/talvoren_fixture.h"

namespace launcher::testing {
namespace {

TEST(Talvoren, OpensMaximisedOnTheLightGreyPlayArea) {
    auto d = welcome();
    const auto& window = d.form().window();
    EXPECT_TRUE(window.maximised);
    EXPECT_FALSE(window.bordered);
    EXPECT_EQ(window.backColor, 0xE0E0E0u);
    // talvorenDesign gives no position or size, so these four values have to come from the
    // program's start-up.
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.width, 9600);
    EXPECT_EQ(window.height, 7200);
    EXPECT_EQ(d.caption("Label1"), "ENVOE");
    EXPECT_EQ(d.caption("Label2"), "EZVOE");
}

TEST(Talvoren, EachClickOnEnvoeStartsTheMenuFromTheProgramFolder) {
    auto d = welcome();
    d.click("Label1");
    d.click("Label1");
    // Two clicks give two entries, so an earlier start does not block a later one.
    EXPECT_EQ(d.started(), (std::vector<std::string>{"program\\halvarin.exe", "program\\halvarin.exe"}));
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.log().sounds.empty());
}

TEST(Talvoren, AMissingMenuChangesNothing) {
    auto d = welcome();
    // Set before the click, so that the start fails. The attempt is still logged, which tells a
    // failed start from a click that did nothing.
    d.platform().programExists = [](const std::string&) { return false; };
    d.click("Label1");
    ASSERT_EQ(d.log().starts.size(), 1u);
    EXPECT_FALSE(d.log().starts[0].started);
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_EQ(d.caption("Label1"), "ENVOE");
}

TEST(Talvoren, EzvoeEndsAtOnceAndStartsNothing) {
    auto d = welcome();
    d.click("Label2");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.started().empty());
}

}  // namespace
}  // namespace launcher::testing
