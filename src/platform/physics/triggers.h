#pragma once

#include <map>

#include "platform/physics/collider_index.h"

namespace platform {

/// The pairs of colliders that overlap, one of them a trigger. A pair is tested again only when one of the two changes.
class Triggers {
public:
    /// Tests the pairs of all that has changed in `index`.
    void update(const ColliderIndex& index);
    /// Tells the scripts, who may do as they please meanwhile.
    void report();
    void forget(const ColliderProxy& proxy);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Overlap {
        const ColliderProxy *first, *second;
        bool entered = false;  ///< the scripts know of it
        bool holds = true;
        bool inPassing = false;  ///< they met on the way, and are already apart
    };

    void test(const ColliderProxy& changed, const ColliderProxy& other);

    std::map<Key, Overlap> overlaps_;
    std::vector<Key> reporting_;
};

}  // namespace platform
