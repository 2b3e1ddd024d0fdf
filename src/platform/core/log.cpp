/*
 * Stores lines in memory and echoes them by level; what is stored does not depend on `echo_`.
 */
#include "platform/core/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

void Log::trace(std::string_view line) {
    constexpr std::size_t kept = 64;
    // Dropping the oldest first caps the list at 64.
    if (traces_.size() == kept) traces_.erase(traces_.begin());
    traces_.emplace_back(line);
    if (echo_ == Echo::everything) fmt::print(stderr, "{}\n", line);
}

void Log::warn(std::string line) {
    tellOnce(warnings_, "warning", std::move(line));
}

void Log::fault(std::string line) {
    tellOnce(faults_, "fault", std::move(line));
}

void Log::tellOnce(std::vector<std::string>& told, std::string_view label, std::string line) {
    // Compares the whole text, so a line with a changing number in it is new each time.
    if (std::ranges::find(told, line) != told.end()) return;
    if (echo_ != Echo::nothing) fmt::print(stderr, "{}: {}\n", label, line);
    told.push_back(std::move(line));
}

}  // namespace platform
