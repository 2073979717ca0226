/*
 * Builds and reads startup ids and cuts messages into the fixed pieces X client messages carry.
 * Cleaning the name parts when an id is made is what lets startupTime() find the time mark again
 * from the end.
 */
#include "frame/startup_id.h"

#include <algorithm>
#include <cctype>

namespace frame {
namespace {

constexpr std::string_view kTimeMark = "_TIME";

// Keeps the parts free of the id's own separators ('-', '_') and of anything
// that would need quoting in a message.
std::string namePart(std::string_view text) {
    std::string out;
    for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) || c == '.' ? c : 'x';
    // An empty part still takes its place between the separators.
    return out.empty() ? "x" : out;
}

}  // namespace

// Starter "my-app", pid 12, host "pc", program "a b", sequence 1 and time 500 give
// "myxapp-12-pc-axb-1_TIME500".
std::string makeStartupId(const StartupIdParts& p) {
    return namePart(p.starter) + '-' + std::to_string(p.pid) + '-' + namePart(p.host) + '-' + namePart(p.program) + '-' +
           std::to_string(p.sequence) + std::string(kTimeMark) + std::to_string(p.userTime);
}

std::optional<std::uint32_t> startupTime(std::string_view id) {
    const auto mark = id.rfind(kTimeMark);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::string_view digits = id.substr(mark + kTimeMark.size());
    // Ten digits are enough for 4294967295, the largest 32-bit value, and keep std::stoull from
    // overflowing and throwing. A larger number such as 9999999999 is refused below.
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned long long value = std::stoull(std::string(digits));
    if (value == 0 || value > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::string startupRemoveMessage(std::string_view id) {
    std::string message = "remove: ID=";
    if (id.find_first_of(" \"\\") == std::string_view::npos) return message.append(id);
    message += '"';
    for (char c : id) {
        if (c == '"' || c == '\\') message += '\\';
        message += c;
    }
    return message += '"';
}

std::vector<StartupMessagePiece> startupMessagePieces(std::string_view message) {
    const std::size_t length = message.size() + 1;  // with its nul
    // Rounds up: 19 characters and the nul fill one piece, while 20 characters need a second that
    // holds only nuls.
    std::vector<StartupMessagePiece> pieces((length + 19) / 20);
    for (auto& piece : pieces) piece.fill('\0');
    for (std::size_t i = 0; i < message.size(); ++i) pieces[i / 20][i % 20] = message[i];
    return pieces;
}

}  // namespace frame
