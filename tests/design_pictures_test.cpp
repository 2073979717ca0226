// Every picture stored with a window design has a painter that draws it,
// in the design as built and after the program's start-up.
#include <gtest/gtest.h>

#include "frame/testing/design_pictures.h"
#include "frame/testing/driver.h"
#include "suite_programs.h"

namespace {

TEST(SuiteDesignPictures, EveryDesignPictureIsPainted) {
    for (const auto& [name, make] : suitePrograms()) {
        SCOPED_TRACE(name);
        frame::testing::Driver designOnly(make, /*load=*/false);
        EXPECT_EQ(frame::testing::unpaintedDesignPictures(designOnly.program()), std::vector<std::string>{});
        frame::testing::Driver started(make);
        EXPECT_EQ(frame::testing::unpaintedDesignPictures(started.program()), std::vector<std::string>{});
    }
}

}  // namespace
