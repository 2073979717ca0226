/*
 * Gives the shared read-me program its page 13 title and version.
 */
#include "launcher/readme/drovilan.h"

namespace launcher {

Drovilan::Drovilan(frame::Platform& platform) : ReadMe(platform, {"Pelgrano", "1.00.0019"}) {}

}  // namespace launcher
