// Startup notification, the desktop's way of bringing a started program up
// in front with the focus: the starter hands the child an id that carries
// the time of the user's click; the child puts the id on its window, claims
// the focus with that time and tells the desktop its start is complete.
// This part needs no display: the ids and the texts of the messages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The environment variable that carries the id to the started program.
inline constexpr std::string_view kStartupIdVariable = "DESKTOP_STARTUP_ID";

// What an id is made of: "starter-pid-host-program-sequence_TIMEtime", where
// a name part's characters other than letters, digits and '.' become 'x'.
struct StartupIdParts {
    std::string_view starter;
    long pid = 0;
    std::string_view host;
    std::string_view program;
    unsigned sequence = 0;
    std::uint32_t userTime = 0;  // the display's clock at the click
};
std::string makeStartupId(const StartupIdParts& parts);

// The time after "_TIME" at the end of an id; nothing when there is none, it
// is not a 32-bit number or it is 0 (which means "no time").
std::optional<std::uint32_t> startupTime(std::string_view id);

// The message that ends a start: "remove: ID=<id>", the id quoted when it
// holds a blank, a quote or a backslash.
std::string startupRemoveMessage(std::string_view id);

// A message as the display carries it: pieces of 20 bytes, the terminating
// nul included, the last piece padded with nuls.
using StartupMessagePiece = std::array<char, 20>;
std::vector<StartupMessagePiece> startupMessagePieces(std::string_view message);

}  // namespace frame
