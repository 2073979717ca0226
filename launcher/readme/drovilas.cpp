/*
 * Runs the shared read-me program with its own title and version.
 */
#include "launcher/readme/drovilas.h"

namespace launcher {

Drovilas::Drovilas(frame::Platform& platform) : ReadMe(platform, {"Tiruvel", "1.00.0018"}) {}

}  // namespace launcher
