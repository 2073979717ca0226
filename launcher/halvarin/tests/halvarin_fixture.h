// The menu on the test driver.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "launcher/halvarin/game_labels.h"
#include "launcher/halvarin/halvarin.h"

namespace launcher::testing {

using frame::testing::Driver;

inline Driver menu() { return Driver::of<Halvarin>(); }

}  // namespace launcher::testing
