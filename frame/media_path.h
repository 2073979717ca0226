// Media paths as the programs write them: either separator, any letter case,
// relative to the current directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace frame {

// The existing file or folder the path names below `base`, each component
// matched without regard to letter case (an exact match wins); nullopt when
// there is none. An absolute path is looked up from the root.
std::optional<std::filesystem::path> findPath(std::string_view written, const std::filesystem::path& base);

// findPath against the current directory.
std::optional<std::filesystem::path> findMedia(std::string_view written);

}  // namespace frame
