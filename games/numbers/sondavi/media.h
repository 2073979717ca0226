// The number-card game's numbered sounds and pictures.
#pragma once

#include "frame/media_tables.h"

namespace games::sondavi {

const frame::SoundTable& sounds();
const frame::PictureTable& pictures();

}  // namespace games::sondavi
