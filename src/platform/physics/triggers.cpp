/*
 * Keeps the set of overlapping trigger pairs and turns its changes into enter, stay and exit
 * events. `update` runs within the physics step and only records what it finds. `report` runs
 * later and calls the scripts, which may change the set while it is being worked through.
 */
#include "platform/physics/triggers.h"

#include "platform/scene/script.h"

namespace platform {
namespace {

using Event = void (ScriptComponent::*)(Collider&);

/// One of a pair, in terms that outlast a handler that switches it off.
struct Party {
    explicit Party(const ColliderProxy& proxy)
        : collider(proxy.collider), carrier(proxy.body ? proxy.body->body.self() : proxy.collider.self()) {}

    Collider& collider;
    const SceneObject& carrier;

    void tell(Event event, const Party& other) const {
        const auto call = [&](ScriptComponent& script) { (script.*event)(other.collider); };
        ScriptComponent::tellAll(collider.self(), call);
        // A collider on the body's own object would otherwise hear of each event twice.
        if (&carrier != &collider.self()) ScriptComponent::tellAll(carrier, call);
    }
};

bool canTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.isSolid() && b.isSolid()) return false;
    return !(a.collider.self().isStatic() && b.collider.self().isStatic()) && a.meets(b);
}

bool metOnTheWay(const ColliderProxy& flying, const ColliderProxy& other) {
    if (flying.flight == Vec3(0) || !flying.placed.shape->isConvex()) return false;
    // `placed` is where the step ended, so the shape is moved back by its flight and swept forward
    // again.
    const PlacedShape start = flying.placed.movedBy(-flying.flight);
    const auto hit = sweep(start, flying.flight, other.placed, 0);
    // A fraction of 0 means they already touched at the start, which is no meeting on the way.
    return hit && hit->fraction > 0;
}

}  // namespace

void Triggers::update(const ColliderIndex& index) {
    for (auto& [key, pair] : overlaps_) {
        // Marked as ended until `test` finds the pair again. Pairs of unchanged colliders keep
        // their state untested, but a meeting in passing always lapses at the next update.
        if (pair.inPassing || pair.first->changed || pair.second->changed) pair.holds = false;
    }
    for (const ColliderProxy* changed : index.changed()) {
        // The bounds are stretched back along the flight to catch what was passed.
        index.forEachIn(swept(changed->bounds, -changed->flight), [&](const ColliderProxy& other) {
            if (canTrigger(*changed, other)) test(*changed, other);
        });
    }
}

void Triggers::test(const ColliderProxy& changed, const ColliderProxy& other) {
    // The lower id goes first, so colliders 7 and 3 share the key (3, 7) whichever of them
    // changed.
    const auto [first, second] = changed.id < other.id ? std::pair(&changed, &other) : std::pair(&other, &changed);
    const Key key{first->id, second->id};
    const bool overlapping = overlap(first->placed, second->placed);
    // A known pair that is now apart is left marked as ended, and is not revived by a sweep.
    if (!overlapping && (overlaps_.contains(key) || !metOnTheWay(changed, other))) return;
    Overlap& pair = overlaps_.try_emplace(key, Overlap{first, second}).first->second;
    pair.holds = true;
    pair.inPassing = !overlapping;
}

void Triggers::report() {
    reporting_.clear();
    // Handlers may add or remove pairs, so the loop walks a copy of the keys and looks each one up
    // again.
    for (const auto& [key, pair] : overlaps_) reporting_.push_back(key);
    for (const Key& key : reporting_) {
        const auto found = overlaps_.find(key);
        if (found == overlaps_.end()) continue;
        Overlap& pair = found->second;
        // Taken before any handler runs, because `pair` and its proxies may be gone after the
        // first call.
        const Party first(*pair.first), second(*pair.second);
        const Event event = !pair.holds    ? &ScriptComponent::onTriggerExit
                            : pair.entered ? &ScriptComponent::onTriggerStay
                                           : &ScriptComponent::onTriggerEnter;
        pair.entered = true;
        if (!pair.holds) overlaps_.erase(found);
        first.tell(event, second);
        second.tell(event, first);
    }
}

void Triggers::forget(const ColliderProxy& proxy) {
    // Pairs hold bare pointers to proxies, so they must go before the proxy does. No exit event is
    // sent.
    std::erase_if(overlaps_,
                  [&](const auto& entry) { return entry.first.first == proxy.id || entry.first.second == proxy.id; });
}

}  // namespace platform
