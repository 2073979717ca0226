// The eight animals shown after a miss, by the names the design gives them.
#pragma once

#include <string_view>

#include "frame/art/canvas.h"

namespace games::ambrelo {

// "dog", "cow", "cat", "pig", "horse", "cuckoo", "sheep", "whale"; empty for
// any other name.
frame::art::Painter animalPicture(std::string_view name);

}  // namespace games::ambrelo
