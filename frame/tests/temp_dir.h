// A scratch folder for tests that touch files; it becomes the current
// directory on enter() and is removed, with the old directory restored, at
// the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace frame::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "talvoren-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        old_ = std::filesystem::current_path();
    }
    ~TempDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void enter() { std::filesystem::current_path(path_); }
    std::filesystem::path write(const std::string& relative, const std::string& content, bool executable = false) {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        if (executable)
            std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        return file;
    }

private:
    std::filesystem::path path_;
    std::filesystem::path old_;
};

}  // namespace frame::test
