#include "platform/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;
    ::fchmod(file, 0644);
    bool written = writeAll(file, bytes) && (durability == Durability::cached || ::fsync(file) == 0);
    written = ::close(file) == 0 && written;
    if (written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

std::filesystem::path programPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path bakedFolderBesideProgram() {
    return programPath().parent_path().parent_path() / "baked";
}

}  // namespace platform
