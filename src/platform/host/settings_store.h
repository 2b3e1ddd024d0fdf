#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

/// Whole numbers kept across runs, as `key=value` lines in "settings.txt" of the user's data folder.
/// Lines that cannot be read are skipped, and the file as it was is kept beside it as "settings.damaged.txt". A line
/// too long to be one of ours cannot be read, and nor can anything beyond the first `longestFile` bytes.
class SettingsStore {
public:
    /// The game's own keys are far shorter.
    static constexpr std::size_t longestKey = 64;
    /// The game's own file holds a few hundred bytes.
    static constexpr std::size_t longestFile = 64 * 1024;

    /// Without a folder, or with one that cannot be written (one warning), the store lives in memory.
    SettingsStore(Log& log, const std::optional<std::filesystem::path>& folder);

    /// 0 for a key that was never written.
    int get(std::string_view key) const;
    /// On disk by the time it returns. A key holds neither '=' nor a line break, and at most `longestKey` characters.
    void set(std::string_view key, int value);

private:
    std::filesystem::path damagedCopy() const;
    void read();
    void write();

    Log& log_;
    std::optional<std::filesystem::path> file_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
