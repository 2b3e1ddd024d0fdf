#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "baking/workers.h"

namespace baking {

/// Runs the stages of a bake, shows how far each has come, and collects what went wrong.
class Progress {
public:
    /// Keeps one line up to date on `terminal`, if there is one.
    Progress(Workers& workers, std::FILE* terminal) : workers_(workers), terminal_(terminal) {}

    /// Calls `work` in parallel with the index of each name. An exception becomes a problem, and the rest go on.
    void run(std::string_view stage, const std::vector<std::string>& names,
             const std::function<void(std::size_t)>& work);
    /// In the order of the alphabet.
    std::vector<std::string> problems() const;

private:
    void show(std::string_view line) const;

    Workers& workers_;
    std::FILE* terminal_;
    std::mutex mutex_;
    std::vector<std::string> problems_;
};

}  // namespace baking
