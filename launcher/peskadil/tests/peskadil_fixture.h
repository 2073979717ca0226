// The CD starter on the test driver, and the labels of its developer view.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "launcher/peskadil/peskadil.h"

namespace launcher::testing {

using frame::testing::Driver;

inline Driver starter() { return Driver::of<Peskadil>(); }

// What the drive computation writes, hidden from start-up on.
inline const char* const kDeveloperView[] = {"Label2",  "Label12", "Label13", "Label16",
                                             "Label17", "Label14", "Label15", "Drive1"};

}  // namespace launcher::testing
