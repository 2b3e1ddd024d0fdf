/*
 * Spreads a loop over the calling thread and whatever idle threads it can claim. The shared count
 * of idle threads is what lets nested loops pass threads to each other.
 */
#include "baking/workers.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace baking {

bool Workers::claimThread() {
    int idle = idle_.load();
    // Fails when another thread changes the count first, and the caller then carries on with fewer
    // helpers.
    return idle > 0 && idle_.compare_exchange_strong(idle, idle - 1);
}

void Workers::forEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto takeOne = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            // Only the first failure is kept, and the remaining indices still run.
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
        return true;
    };

    std::vector<std::jthread> recruits;
    do {
        // Asked again after each item, so threads freed elsewhere can join late. With 3 items at
        // the start it recruits at most 2, leaving one item for this thread.
        while (next + recruits.size() + 1 < count && claimThread()) {
            recruits.emplace_back([&] {
                while (takeOne()) continue;
                ++idle_;
            });
        }
    } while (takeOne());

    ++idle_;  // This thread only waits now, so another may run in its place.
    // Joins the recruits, so failure can be read without a lock afterwards.
    recruits.clear();
    // Does not wait for a free thread, so the count may dip below zero for a while. That is why
    // claimThread tests for more than 0.
    --idle_;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace baking
