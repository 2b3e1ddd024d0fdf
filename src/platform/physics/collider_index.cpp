/*
 * Keeps the running colliders in a Bullet bounding volume tree and brings them up to date in
 * batches. Marking a proxy only queues it; catchUp() then refreshes its body, shape, placement and
 * leaf, and lists it as changed until clearChanged(). Raycasts read the tree as the last catchUp()
 * left it, so call that first when something has moved.
 */
#include "platform/physics/collider_index.h"

#include "platform/physics/dynamics.h"

namespace platform {
namespace {

/// What can move is filed under bounds this much larger, so that most moves leave the tree alone.
constexpr float slack = 0.25f;

std::uint64_t lineageOf(const SceneObject& object) {
    constexpr std::uint64_t largePrime = 0x100000001b3;
    // A fingerprint of the object and its ancestors, in order. Serial 7 under a root with serial 4
    // gives 8 + 5 * largePrime, so a new parent at any level changes it. Overflow just wraps.
    return object.serial() + 1 + (object.parent() ? lineageOf(*object.parent()) * largePrime : 0);
}

/// One ray's way down the tree. It gets shorter with every hit.
struct RaySearch {
    Vec3 origin, direction, perUnit;
    float length;
    LayerMask mask;
    std::optional<RayHit> nearest;

    bool crosses(const btDbvtVolume& volume) const {
        const Vec3 toMin = (fromBullet(volume.Mins()) - origin) * perUnit;
        const Vec3 toMax = (fromBullet(volume.Maxs()) - origin) * perUnit;
        const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
        // The ray is inside the box from its last entry to its first exit. Going along x with
        // length 10, it is in a box from 4 to 6 between those two; once a hit has cut the length
        // to 3, the box is skipped.
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, length});
    }

    void visit(const btDbvtNode& node) {
        if (!crosses(node.volume)) return;
        if (node.isleaf()) return test(*static_cast<const ColliderProxy*>(node.data));
        const btVector3 between = node.childs[1]->volume.Center() - node.childs[0]->volume.Center();
        // The child lying further back along the ray goes first, since a hit there may shorten the
        // ray enough to skip the other.
        const int nearer = between.dot(toBullet(direction)) < 0;
        visit(*node.childs[nearer]);
        visit(*node.childs[1 - nearer]);
    }

    void test(const ColliderProxy& proxy) {
        if (!proxy.isSolid() || !(mask & layerBit(proxy.collider.self().layer()))) return;
        if (const auto hit = castRay(origin, direction * length, proxy.placed)) {
            // The fraction is of what was left of the ray: from 10, a hit at 0.4 leaves 4, and a
            // later one at 0.5 leaves 2. So the latest hit is also the nearest.
            length *= hit->fraction;
            nearest = RayHit{&proxy.collider, origin + direction * length, hit->normal, length};
        }
    }
};

}  // namespace

std::unique_ptr<ColliderProxy> ColliderIndex::add(Collider& collider) {
    std::unique_ptr<ColliderProxy> proxy(new ColliderProxy{collider, rules_, nextId_++});
    markOutdated(*proxy);
    return proxy;
}

void ColliderIndex::remove(ColliderProxy& proxy) {
    // Both queues hold plain pointers, so the proxy must leave them before it is destroyed. One
    // without a leaf was never updated and has nothing more to undo.
    if (proxy.outdated) std::erase(outdated_, &proxy);
    if (proxy.changed) std::erase(changed_, &proxy);
    if (!proxy.leaf) return;
    dynamics_.withdraw(proxy);
    if (proxy.body) std::erase(proxy.body->colliders, &proxy);
    tree_.remove(proxy.leaf);
}

void ColliderIndex::markOutdated(ColliderProxy& proxy) {
    if (!std::exchange(proxy.outdated, true)) outdated_.push_back(&proxy);
}

void ColliderIndex::reconsider(Collider& collider) {
    collider.reshape();
}

void ColliderIndex::catchUp() {
    // Nothing that update() calls may mark a collider outdated, as growing the list would break
    // this loop.
    for (ColliderProxy* proxy : outdated_) update(*proxy);
    outdated_.clear();
    // Not Bullet's incremental balancing, which goes by addresses and so differs from run to run.
    if (addedSinceBalancing_ > std::max(tree_.m_leaves / 2, 64)) {
        constexpr int smallBranch = 8;
        // Comes after more than 64 additions, or more than half the leaves in a larger tree: over
        // 500 for 1000. Leaf nodes survive the rebuild, so the proxies' pointers to them stay
        // good.
        tree_.optimizeTopDown(smallBranch);
        addedSinceBalancing_ = 0;
    }
}

void ColliderIndex::update(ColliderProxy& proxy) {
    proxy.outdated = false;
    if (!std::exchange(proxy.changed, true)) changed_.push_back(&proxy);
    updateBody(proxy);
    updateGeometry(proxy);

    const Bounds before = proxy.bounds;
    // Must follow updateGeometry(), which may have replaced the shape that this points to.
    proxy.placed = {proxy.geometry.shape.get(), proxy.geometry.placedOn(proxy.collider.self().pose())};
    proxy.bounds = proxy.placed.bounds();
    btDbvtVolume roomy = volumeOf(proxy.bounds.grown(proxy.collider.self().isStatic() ? 1e-3f : slack));
    if (!proxy.leaf) {
        proxy.leaf = tree_.insert(roomy, &proxy);
        ++addedSinceBalancing_;
    } else if (!proxy.leaf->volume.Contain(volumeOf(proxy.bounds))) {
        tree_.update(proxy.leaf, roomy);
    }
    dynamics_.noteMove(proxy, before);
}

void ColliderIndex::updateBody(ColliderProxy& proxy) {
    const std::uint64_t lineage = lineageOf(proxy.collider.self());
    if (std::exchange(proxy.lineage, lineage) == lineage) return;
    const PhysicsBody* attached = proxy.collider.attachedBody();
    BodyProxy* body = attached ? attached->proxy_.get() : nullptr;
    if (body == proxy.body) return;
    // Withdrawn while proxy.body still names the old body.
    dynamics_.withdraw(proxy);
    if (proxy.body) std::erase(proxy.body->colliders, &proxy);
    proxy.body = body;
    if (!body) return;
    body->colliders.push_back(&proxy);
    // Its set of colliders has changed, so the body needs bringing up to date too.
    body->outdated = true;
}

void ColliderIndex::updateGeometry(ColliderProxy& proxy) {
    const Vec3 scale = proxy.collider.self().scale();
    // The flag is tested first so that it is lowered in either case; behind the scale test it
    // could stay up and cause a needless rebuild.
    if (!std::exchange(proxy.reshaped, false) && glm::distance(scale, proxy.scale) < 1e-4f) return;
    dynamics_.withdraw(proxy);
    proxy.scale = scale;
    proxy.geometry = proxy.collider.makeGeometry(scale);
    proxy.geometry.shape->setUserPointer(&proxy);
}

void ColliderIndex::clearChanged() {
    for (ColliderProxy* proxy : changed_) {
        // Flag and list are cleared together: with the flag left up, update() would not list the
        // proxy again.
        proxy->changed = false;
        proxy->flight = Vec3(0);
    }
    changed_.clear();
}

std::vector<ColliderProxy*> ColliderIndex::all() const {
    std::vector<ColliderProxy*> found;
    forEachIn(Bounds::around(Vec3(0), Vec3(1e30f)), [&](ColliderProxy& proxy) { found.push_back(&proxy); });
    // Sorted because the tree's order depends on its shape; the id decides between colliders of
    // one object.
    std::ranges::sort(found, {},
                      [](const ColliderProxy* proxy) { return std::pair(proxy->collider.self().serial(), proxy->id); });
    return found;
}

std::optional<RayHit> ColliderIndex::raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) const {
    // A zero component would give infinity, and infinity times a zero distance is not a number.
    // The clamp keeps the product at 0 when the ray starts level with a box's face.
    const Vec3 perUnit = glm::clamp(1.0f / direction, -1e30f, 1e30f);
    RaySearch search{origin, direction, perUnit, length, mask};
    if (tree_.m_root) search.visit(*tree_.m_root);
    return search.nearest;
}

}  // namespace platform
