/*
 * Loads the file once into a sorted map, answers `get` from it and rewrites the whole file when
 * `set` changes something. An empty `file_` is the one sign that the store lives in memory only,
 * because no folder was given or a write failed.
 */
#include "platform/host/settings_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace platform {

namespace {

/// As many as "-2147483648" has.
constexpr std::size_t longestNumber = 11;

// Takes the line whole or not at all: `volume=12a`, `volume=` and a number beyond int give
// nothing, while `volume=007` gives 7. The key is a view into `line`, so it must be copied before
// the text goes.
std::optional<std::pair<std::string_view, int>> parseLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos || equals > SettingsStore::longestKey) return std::nullopt;
    const std::string_view key = line.substr(0, equals), digits = line.substr(equals + 1);
    if (digits.size() > longestNumber) return std::nullopt;
    if (std::ranges::any_of(key, [](unsigned char c) { return c < ' ' || c > '~'; })) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return std::pair{key, value};
}

}  // namespace

SettingsStore::SettingsStore(Log& log, const std::optional<std::filesystem::path>& folder) : log_(log) {
    if (!folder) return;
    file_ = *folder / "settings.txt";
    removeStaleDrafts(*file_);
    removeStaleDrafts(damagedCopy());
    read();
}

int SettingsStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void SettingsStore::set(std::string_view key, int value) {
    // A new key is written even when its value is 0; an unchanged one costs no write.
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    write();
}

std::filesystem::path SettingsStore::damagedCopy() const {
    return file_->parent_path() / "settings.damaged.txt";
}

void SettingsStore::read() {
    // One byte past the limit tells a file of exactly 65536 bytes from a longer one.
    const auto text = readFile(*file_, longestFile + 1);
    if (!text) return;
    // What lies beyond, and the line that the end of what was read cuts in two, count as damaged.
    bool damaged = text->size() > longestFile;
    std::string_view readable = *text;
    // Without a line break `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is readable.
    if (damaged) readable = readable.substr(0, readable.substr(0, longestFile).rfind('\n') + 1);
    for (std::string_view rest = readable; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack its break, so the step is capped at what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const auto entry = parseLine(line)) {
            values_.insert_or_assign(std::string(entry->first), entry->second);
        } else if (!line.empty()) {
            damaged = true;
        }
    }
    if (!damaged) return;
    const std::filesystem::path copy = damagedCopy();
    const bool kept = keepAs(*file_, copy);
    log_.warn(fmt::format("some lines of {} could not be read{}", file_->string(),
                          kept ? "; the file as it was is kept as " + copy.filename().string() : ""));
    // The rewrite drops the bad lines, so it waits for the copy.
    if (kept) write();
}

void SettingsStore::write() {
    if (!file_) return;
    std::string text;
    for (const auto& [key, value] : values_) text += fmt::format("{}={}\n", key, value);
    if (replaceFile(*file_, text, Durability::onDisk)) return;
    log_.warn(fmt::format("cannot write {}; the settings will last only until the game ends", file_->string()));
    // Later writes now return at once, so this warning is not repeated.
    file_.reset();
}

}  // namespace platform
