/*
 * Runs the two editions side by side through the activities pages and checks that they differ only
 * in the title of page 13 and in the version.
 */
#include <gtest/gtest.h>

#include "launcher/readme/drovilas.h"
#include "launcher/readme/tests/readme_fixture.h"

namespace launcher::testing {
namespace {

const char* const kPageControls[] = {"Label12", "Label13", "Label1", "Label2", "Label9", "Label5"};

// Label12, the page title, is skipped on page 13 alone and checked by itself after the loop.
TEST(Drovilas, PageThirteenNamesTheCatchingGameAndKeepsTheOtherCaptions) {
    auto earlier = Driver::of<Drovilas>();
    auto later = readMe();
    for (int page = 1; page <= 19; ++page) {
        SCOPED_TRACE(page);
        openActivityPage(earlier, page);
        openActivityPage(later, page);
        for (const char* control : kPageControls) {
            if (page == 13 && std::string_view(control) == "Label12") continue;
            EXPECT_EQ(earlier.caption(control), later.caption(control)) << control;
        }
        // Going back to the contents brings the section labels back, so the next pass starts from
        // the home screen.
        earlier.click("Image7");
        later.click("Image7");
    }
    openActivityPage(earlier, 13);
    openActivityPage(later, 13);
    EXPECT_EQ(earlier.caption("Label12"), "Tiruvel");
    EXPECT_EQ(later.caption("Label12"), "Pelgrano");
}

// version() belongs to ReadMe, hence the cast from the driver's program.
TEST(Drovilas, CarriesTheLowerVersion) {
    auto earlier = Driver::of<Drovilas>();
    auto later = readMe();
    EXPECT_STREQ(static_cast<ReadMe&>(earlier.program()).version(), "1.00.0018");
    EXPECT_STREQ(static_cast<ReadMe&>(later.program()).version(), "1.00.0019");
}

}  // namespace
}  // namespace launcher::testing
