/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction; it cannot be copied, as two owners would delete one folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty folder that goes when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        // A writable string, because mkdtemp replaces the X's in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "vorma-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& inner) const { return path_ / inner; }

private:
    std::filesystem::path path_;
};
