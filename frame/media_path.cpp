/*
 * Turns a written path with either kind of slash into one found on disk. The text is split into
 * components, which are followed one at a time from the root or the base directory; a name is
 * tried as written first, then without regard to case. A name with no match ends the search with
 * nullopt.
 */
#include "frame/media_path.h"

#include <string>
#include <system_error>
#include <vector>

namespace frame {
namespace {

std::vector<std::string> components(std::string_view written) {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : written) {
        if (ch == '\\' || ch == '/') {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has no promised content, so it is cleared before the next
            // component.
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded; other bytes must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> findPath(std::string_view written, const std::filesystem::path& base) {
    namespace fs = std::filesystem;
    const auto parts = components(written);
    if (parts.empty()) return std::nullopt;
    // The split drops empty pieces and with them a leading slash, so that is looked for in the
    // text itself.
    const bool absolute = !written.empty() && (written.front() == '/' || written.front() == '\\');
    fs::path here = absolute ? fs::path("/") : base;
    std::error_code ec;
    for (const auto& part : parts) {
        if (part == ".") continue;
        if (part == "..") { here = here.parent_path(); continue; }
        fs::path exact = here / part;
        if (fs::exists(exact, ec)) { here = exact; continue; }
        std::optional<fs::path> match;
        // If the directory cannot be listed, ec is set and no match is found; among names
        // differing only in case, the first one listed wins.
        for (fs::directory_iterator it(here, ec), end; !ec && it != end; it.increment(ec)) {
            if (sameIgnoringCase(it->path().filename().string(), part)) { match = it->path(); break; }
        }
        if (!match) return std::nullopt;
        here = *match;
    }
    return here;
}

std::optional<std::filesystem::path> findMedia(std::string_view written) {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    if (ec) return std::nullopt;
    return findPath(written, cwd);
}

}  // namespace frame
