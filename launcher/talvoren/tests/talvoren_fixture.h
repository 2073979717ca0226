// The welcome program on the test driver.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "launcher/talvoren/talvoren.h"

namespace launcher::testing {

using frame::testing::Driver;

inline Driver welcome() { return Driver::of<Talvoren>(); }

}  // namespace launcher::testing
