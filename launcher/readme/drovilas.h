// The earlier edition of the read-me: its thirteenth activities page names
// the catching game its paragraphs describe.
#pragma once

#include "launcher/readme/readme.h"

namespace launcher {

class Drovilas : public ReadMe {
public:
    explicit Drovilas(frame::Platform& platform);
};

}  // namespace launcher
