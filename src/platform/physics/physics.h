#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class Application;
struct PhysicsWorld;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask(0);
constexpr LayerMask layerBit(int layer) {
    return LayerMask(1) << layer;
}

struct RayHit {
    Collider* collider;  ///< never null; its self() is the object that was hit
    Vec3 point, normal;
    float distance;
};

using WorldTriangle = std::array<Vec3, 3>;

/// Colliders, bodies and joints. Only what has moved costs anything.
class Physics {
public:
    static constexpr float longestRay = 10'000;

    explicit Physics(Application& app);
    ~Physics();

    static constexpr Vec3 gravity() { return {0, -9.81f, 0}; }

    /// The nearest solid collider on a layer in `mask`, as things stand at this moment. A ray passes through triggers
    /// and through any collider that it starts inside. `direction` may have any length.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = longestRay,
                                  LayerMask mask = allLayers);
    std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = allLayers);

    /// The two neither touch nor trigger each other from now on, however often they are switched off and on.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

    /// What meets what, for contacts and triggers but not for rays. At first everything meets everything; the table
    /// outlives scenes.
    bool layersMeet(int a, int b) const;
    void setLayersMeet(int a, int b, bool meet);
    /// From now on `layer` meets the layers in `others` and no more.
    void setLayerMeets(int layer, LayerMask others);

    /// The surfaces, facing outward, of all running solid colliders on static objects whose layer meets something;
    /// oldest object first. A sphere or a capsule is given as the box around it.
    std::vector<WorldTriangle> staticTriangles();

    /// The two halves of a physics step: bodies move, and scripts hear of the overlaps that result.
    void step();
    void reportTriggers();

    /// For the components in this folder.
    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace platform
