#pragma once

#include <utility>

#include "platform/physics/proxies.h"

namespace platform {

class Dynamics;

/// Where every running collider is. Objects report their moves; the index catches up with them when it is next asked.
class ColliderIndex {
public:
    ColliderIndex(const CollisionRules& rules, Dynamics& dynamics) : rules_(rules), dynamics_(dynamics) {}

    std::unique_ptr<ColliderProxy> add(Collider& collider);
    void remove(ColliderProxy& proxy);
    void markOutdated(ColliderProxy& proxy);
    /// Has the collider meet its surroundings afresh, since the rules for it have changed.
    void reconsider(Collider& collider);
    /// Must come before any of the questions below.
    void catchUp();

    /// Those that came, moved or changed shape since the last call to clearChanged().
    const std::vector<ColliderProxy*>& changed() const { return changed_; }
    void clearChanged();

    /// `visit(proxy)` on every collider whose bounds overlap `region`.
    void forEachIn(const Bounds& region, auto&& visit) const {
        if (tree_.m_root) descend(*tree_.m_root, volumeOf(region), region, visit);
    }
    /// Oldest object first.
    std::vector<ColliderProxy*> all() const;
    /// `direction` has length 1.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) const;

private:
    static btDbvtVolume volumeOf(const Bounds& box) {
        return btDbvtVolume::FromMM(toBullet(box.min), toBullet(box.max));
    }
    static void descend(const btDbvtNode& node, const btDbvtVolume& volume, const Bounds& region, auto& visit) {
        if (!Intersect(node.volume, volume)) return;
        if (node.isinternal()) {
            for (const btDbvtNode* child : node.childs) descend(*child, volume, region, visit);
        } else if (auto& proxy = *static_cast<ColliderProxy*>(node.data); proxy.bounds.overlaps(region)) {
            visit(proxy);
        }
    }

    void update(ColliderProxy& proxy);
    void updateBody(ColliderProxy& proxy);
    void updateGeometry(ColliderProxy& proxy);

    const CollisionRules& rules_;
    Dynamics& dynamics_;
    btDbvt tree_;
    std::vector<ColliderProxy*> outdated_, changed_;
    std::uint64_t nextId_ = 0;
    int addedSinceBalancing_ = 0;
};

}  // namespace platform
