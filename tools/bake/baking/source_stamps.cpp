/*
 * Sums the digests of a source file and of the project files that it leads to. The walk in stamp
 * follows includes and goes from headers to their implementations, reading each file through
 * source, which remembers what it found. The public method holds the mutex throughout, and the
 * private ones count on that.
 */
#include "baking/source_stamps.h"

#include <algorithm>
#include <set>

#include "platform/core/files.h"
#include "platform/core/hash.h"

namespace baking {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> includedNames(std::string_view text) {
    constexpr std::string_view opening = "#include \"";
    std::vector<std::string_view> names;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        // The view still starts at the name here, and the next search goes on from there.
        names.push_back(text.substr(0, text.find('"')));
    }
    return names;
}

/// An included name starts at a folder above the file, or at the src folder beside one.
std::optional<fs::path> resolve(std::string_view name, const fs::path& from) {
    // The nearest folder wins. For "x/y.h" in /a/b/c.cpp it tries /a/b/x/y.h, /a/b/src/x/y.h,
    // /a/x/y.h and so on, and stops before the root.
    for (fs::path folder = from.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        for (const fs::path& path : {folder / name, folder / "src" / name}) {
            if (fs::is_regular_file(path)) return fs::canonical(path);
        }
    }
    return std::nullopt;
}

}  // namespace

CacheKey SourceStamps::of(std::string_view sourceFile) {
    const std::scoped_lock lock(mutex_);
    // An empty stamp is remembered too, so each file gets one answer per run.
    const auto [known, isNew] = stamps_.try_emplace(std::string(sourceFile));
    if (isNew) known->second = stamp(fs::weakly_canonical(buildFolder_ / sourceFile));
    return known->second;
}

const SourceStamps::Source& SourceStamps::source(const fs::path& path) {
    const auto [known, isNew] = sources_.try_emplace(path);
    Source& source = known->second;
    const auto text = isNew ? platform::readFile(path) : std::nullopt;
    // Reached both for a file read earlier and for one that cannot be read. The latter stays
    // without a digest.
    if (!text) return source;
    // A file written after the build keeps an empty digest, which makes every stamp that reaches
    // it empty.
    if (fs::last_write_time(path) <= builtAt_) source.digest = platform::digest(*text);
    for (const std::string_view name : includedNames(*text)) {
        // A name that resolves to no file is left out and does not spoil the stamp.
        if (const auto found = resolve(name, path)) source.includes.push_back(*found);
    }
    return source;
}

std::vector<fs::path> SourceStamps::implementationOf(const fs::path& header) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(header.parent_path())) {
        if (file.extension() != ".cpp") continue;
        const fs::path ownHeader = fs::path(file).replace_extension(".h");
        // Paths compare equal because resolved includes are canonical. If parts.cpp includes
        // whole.h beside it and there is no parts.h, it belongs to whole.h.
        if (ownHeader == header || (std::ranges::count(source(file).includes, header) && !fs::exists(ownHeader))) {
            files.push_back(file);
        }
    }
    return files;
}

CacheKey SourceStamps::stamp(const fs::path& path) {
    std::set<fs::path> seen;
    std::vector<fs::path> waiting{path};
    std::uint64_t sum = 0;  // A sum does not depend on the order in which a folder lists its files.
    while (!waiting.empty()) {
        const fs::path file = std::move(waiting.back());
        waiting.pop_back();
        // Ends cycles, such as a header that leads to its .cpp, which includes the header again,
        // and counts each file once.
        if (!seen.insert(file).second) continue;
        // The reference stays good while implementationOf adds sources, since a map does not move
        // its entries.
        const Source& found = source(file);
        if (!found.digest) return std::nullopt;
        sum += *found.digest;
        std::ranges::copy(found.includes, std::back_inserter(waiting));
        if (file.extension() == ".h") std::ranges::move(implementationOf(file), std::back_inserter(waiting));
    }
    return sum;
}

}  // namespace baking
