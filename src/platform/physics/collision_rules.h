/*
 * Answers whether two colliders take notice of each other: their layers must be paired in a table
 * of masks, and the pair must not be on an ignore list. The table starts with every layer meeting
 * every other.
 */
#pragma once

#include <algorithm>
#include <array>

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Which colliders take notice of each other: the table of layer pairs, and the pairs that are to be ignored.
class CollisionRules {
public:
    static constexpr int layerCount = 32;

    CollisionRules() { met_.fill(allLayers); }

    LayerMask metBy(int layer) const { return met_[layer]; }
    void setLayersMeet(int a, int b, bool meet) {
        // Both rows are written, so that the table reads the same from either layer. Layers index
        // it unchecked and must lie in 0 to 31.
        met_[a] = meet ? met_[a] | layerBit(b) : met_[a] & ~layerBit(b);
        met_[b] = meet ? met_[b] | layerBit(a) : met_[b] & ~layerBit(a);
    }

    static bool ignores(const Collider& a, const Collider& b) {
        return std::ranges::any_of(a.ignored_, [&](const Ref<Collider>& other) { return other.pointer() == &b; });
    }
    static void setIgnores(Collider& a, Collider& b, bool ignore) {
        // Clearing the entry first keeps a repeated call from listing the collider twice, and
        // sweeps out empty references on the way.
        std::erase_if(a.ignored_, [&](const Ref<Collider>& other) { return !other || other.pointer() == &b; });
        if (ignore) a.ignored_.emplace_back(b);
    }

    bool meet(const Collider& a, const Collider& b) const {
        return (met_[a.self().layer()] & layerBit(b.self().layer())) && !ignores(a, b);
    }

private:
    std::array<LayerMask, layerCount> met_;
};

}  // namespace platform
