/*
 * Looks pictures up by bare file name, whatever the folder, and numbers started programs from 1000
 * up; a refused start uses up no number.
 */
#include "frame/testing/fake_platform.h"

namespace frame::testing {

std::optional<PixelSize> FakePlatform::loadPicture(const std::filesystem::path& file) {
    auto it = pictures.find(file.filename().string());
    if (it == pictures.end()) return std::nullopt;
    return it->second;
}

std::optional<long> FakePlatform::startProgram(const std::string& name) {
    if (!programExists(name)) return std::nullopt;
    return nextPid_++;
}

}  // namespace frame::testing
