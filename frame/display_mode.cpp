/*
 * Rounds the requested size to whole numbers, 639.6 to 640, for the form.
 */
#include "frame/display_mode.h"

#include <cmath>

#include "frame/form.h"

namespace frame {

void kemm_skramm(Form& form, float width, float height) {
    form.switchDisplay(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

}  // namespace frame
