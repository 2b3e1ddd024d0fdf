#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace baking {

/// A fixed number of threads, shared by loops that may nest: an inner loop takes over those that the outer one has
/// no more work for.
class Workers {
public:
    explicit Workers(int count) : idle_(count - 1) {}

    /// Calls `work` for every index below `count`, in no set order. Rethrows the first exception when all have ended.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    bool claimThread();

    std::atomic<int> idle_;
};

}  // namespace baking
