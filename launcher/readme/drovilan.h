// The read-me as the menu starts it.
#pragma once

#include "launcher/readme/readme.h"

namespace launcher {

class Drovilan : public ReadMe {
public:
    explicit Drovilan(frame::Platform& platform);
};

}  // namespace launcher
