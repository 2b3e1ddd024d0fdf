/*
 * Runs named pieces of work on the shared workers, with one mutex guarding the problems, the count
 * and the terminal line. Failures are caught per piece, so forEach sees none from the work itself.
 */
#include "baking/progress.h"

#include <fmt/format.h>

#include <algorithm>

namespace baking {

void Progress::run(std::string_view stage, const std::vector<std::string>& names,
                   const std::function<void(std::size_t)>& work) {
    std::size_t done = 0;
    show(stage);
    workers_.forEach(names.size(), [&](std::size_t index) {
        std::string problem;
        try {
            work(index);
        } catch (const std::exception& error) {
            problem = fmt::format("{}: {}", names[index], error.what());
        }
        const std::scoped_lock lock(mutex_);
        if (!problem.empty()) problems_.push_back(std::move(problem));
        // The count goes up under the lock, so the numbers shown never run backwards. Names are
        // cut to 40 characters.
        show(fmt::format("{} {}/{}  {:.40}", stage, ++done, names.size(), names[index]));
    });
    show("");
}

std::vector<std::string> Progress::problems() const {
    std::vector<std::string> sorted = problems_;
    // Threads finish in no set order, so sorting makes reports comparable.
    std::ranges::sort(sorted);
    return sorted;
}

void Progress::show(std::string_view line) const {
    if (!terminal_) return;
    fmt::print(terminal_, "\r\x1b[K{}", line);
    std::fflush(terminal_);
}

}  // namespace baking
