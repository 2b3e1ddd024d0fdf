/*
 * Reads files and replaces them by way of drafts: replaceFile fills a new file in the same folder
 * and renames it over the old one, and removeStaleDrafts clears drafts that never got that far.
 * isDraftOf accepts the names that replaceFile's mkstemp pattern can yield, so the pattern and the
 * test must change together.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

/// A draft is marked as one, so that no copy the user keeps beside a file is taken for a draft of it. mkstemp puts
/// six letters and digits in place of the X's.
constexpr std::string_view draftMark = ".draft-", draftEnding = ".draft-XXXXXX";

// A write may take fewer bytes than it was offered, so the rest is offered again until none is
// left.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool sync(const std::filesystem::path& path, int flags) {
    const int file = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = ::fsync(file) == 0;
    // close comes first in the test so that it runs even when fsync failed.
    return ::close(file) == 0 && synced;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    // A bare file name has an empty parent, which cannot be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : ".";
}

bool isDraftOf(std::string_view name, std::string_view file) {
    // For "a.sav", "a.sav.draft-x7Kq2Z" has the right 5 + 13 characters, while "a.sav.draft-final"
    // is one short and is left alone.
    if (name.size() != file.size() + draftEnding.size() || !name.starts_with(file) ||
        !name.substr(file.size()).starts_with(draftMark)) {
        return false;
    }
    return std::ranges::all_of(name.substr(file.size() + draftMark.size()), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t most) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(std::size_t(std::min<std::uintmax_t>(size, most)), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured gives nothing, not a string padded with zeros. An
    // empty file gives an empty string.
    if (!file.read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::string draft = path.string() + std::string(draftEnding);
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;
    ::fchmod(file, 0644);
    // The bytes reach the disk before the rename, or a power cut could leave the new name on
    // unfinished contents.
    bool written = writeAll(file, bytes) && (durability == Durability::cached || ::fsync(file) == 0);
    written = ::close(file) == 0 && written;
    if (written && ::rename(draft.c_str(), path.c_str()) == 0) {
        // Some file systems cannot sync a folder; the file is in place all the same.
        if (durability == Durability::onDisk) sync(folderOf(path), O_DIRECTORY);
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

void removeStaleDrafts(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string name = path.filename().string();
    const auto writtenBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error`, so that a draft vanishing midway does not end the walk.
        std::error_code ignored;
        if (!isDraftOf(entry->path().filename().string(), name) || !entry->is_regular_file(ignored)) continue;
        const auto written = fs::last_write_time(entry->path(), ignored);
        if (!ignored && written < writtenBefore) fs::remove(entry->path(), ignored);
    }
}

bool keepAs(const std::filesystem::path& path, const std::filesystem::path& copy) {
    std::error_code error;
    // linkat refuses a name that already exists. Once linked, `copy` keeps the old contents when
    // replaceFile renames over `path`, but a write in place would change both.
    std::filesystem::remove(copy, error);
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error) &&
           sync(copy, 0);
}

std::filesystem::path programPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path bakedFolderBesideProgram() {
    // A program at /game/bin/run gives /game/baked.
    return programPath().parent_path().parent_path() / "baked";
}

}  // namespace platform
