// Values of r on both edges of a threshold, for the exercises' draw tests:
// r is single precision, thresholds are double, and a value equal to a
// threshold belongs to the entry above it.
#pragma once

#include <cmath>

namespace games::exercises::testing {

// The smallest single-precision value at or above t.
inline float lowestFrom(double t) {
    const float f = static_cast<float>(t);
    return f < t ? std::nextafter(f, 2.0f) : f;
}

// The largest single-precision value below t.
inline float highestBelow(double t) {
    const float f = static_cast<float>(t);
    return f >= t ? std::nextafter(f, -1.0f) : f;
}

}  // namespace games::exercises::testing
