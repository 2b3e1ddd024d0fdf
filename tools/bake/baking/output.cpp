/*
 * Keeps a folder of asset files in step with a bake. Each write notes its path, even if the file
 * was already right, and removeStale later deletes the assets whose paths were not noted.
 */
#include "baking/output.h"

#include "platform/core/files.h"

namespace baking {

namespace fs = std::filesystem;
using namespace platform;

Output::Output(fs::path folder) : folder_(std::move(folder)) {
    const fs::path trial = folder_ / ".writable";
    // Trying a write at once makes a bad folder fail before any work is done.
    if (!replaceFile(trial, "")) throw FatalError("cannot write to " + folder_.string());
    std::error_code ignored;
    fs::remove(trial, ignored);
}

std::string Output::bytesOf(std::string_view kind, std::string_view name) const {
    return readFile(folder_ / assetPath(kind, name)).value_or("");
}

void Output::write(std::string_view kind, std::string_view name, std::string_view bytes) {
    const fs::path path = folder_ / assetPath(kind, name);
    if (bytesOf(kind, name) != bytes && !replaceFile(path, bytes)) throw FatalError("cannot write " + path.string());
    const std::scoped_lock lock(mutex_);
    written_.insert(path.lexically_normal());
}

// Belongs after the last write, since whatever is not yet in written_ counts as stale.
void Output::removeStale() const {
    const fs::path extension = assetPath("any", "name").extension();
    std::vector<fs::path> stale;
    std::error_code ignored;
    for (const fs::path& path : fs::recursive_directory_iterator(folder_, ignored)) {
        if (path.extension() != extension || written_.contains(path.lexically_normal())) continue;
        // Only a file that unseals as an asset goes on the list. Removal waits until the walk over
        // the folder has ended.
        if (unsealAsset(readFile(path).value_or(""))) stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path, ignored);
}

}  // namespace baking
