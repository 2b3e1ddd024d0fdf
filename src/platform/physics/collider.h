#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsBody;
struct ColliderProxy;
struct Geometry;

/// A shape that follows its object's pose and scale. A solid one stops rays, movers and bodies. A trigger stops
/// nothing: it reports the colliders that overlap it, unless both objects are static or both belong to one object or
/// one body. Switching either off forgets the overlap without an exit.
class Collider : public Component {
public:
    ~Collider() override;

    /// Its object's tag.
    const std::string& tag() const;
    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger = true);
    /// In the world, running or not.
    Bounds bounds() const;
    /// The body on its object or on the nearest ancestor that has one, or null.
    PhysicsBody* attachedBody() const;

protected:
    Collider();

    void onEnable() override;
    void onDisable() override;
    /// For a collider whose measures have changed. Its overlaps are kept.
    void reshape();
    /// Null unless it is running.
    ColliderProxy* proxy() const { return proxy_.get(); }

private:
    friend class ColliderIndex;
    friend class CollisionRules;
    friend class PhysicsBody;

    void onMoved() override;
    virtual Geometry makeGeometry(Vec3 scale) const = 0;

    bool trigger_ = false;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0)) : size_(size), centre_(centre) {}

    Vec3 size() const { return size_; }
    Vec3 centre() const { return centre_; }

private:
    Geometry makeGeometry(Vec3 scale) const override;

    Vec3 size_, centre_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = Vec3(0)) : radius_(radius), centre_(centre) {}

    float radius() const { return radius_; }
    Vec3 centre() const { return centre_; }

private:
    Geometry makeGeometry(Vec3 scale) const override;

    float radius_;
    Vec3 centre_;
};

class CapsuleCollider final : public Collider {
public:
    /// `height` is from tip to tip, along the object's own direction `along`.
    CapsuleCollider(float radius, float height, Vec3 centre = Vec3(0), Vec3 along = axis::up)
        : radius_(radius), height_(height), centre_(centre), along_(glm::normalize(along)) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    Vec3 centre() const { return centre_; }

private:
    Geometry makeGeometry(Vec3 scale) const override;

    float radius_, height_;
    Vec3 centre_, along_;
};

/// Convex, it is the hull around the points. Otherwise it is their triangles: a two-sided surface with no inside, fit
/// for ground but not for a loose body.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Mesh mesh, bool convex = true) : mesh_(std::move(mesh)), convex_(convex) {}
    /// When it is not convex, every three points are a triangle.
    explicit MeshCollider(std::vector<Vec3> points, bool convex = true) : points_(std::move(points)), convex_(convex) {}

    bool isConvex() const { return convex_; }
    /// Only a convex one can be given to a body that is not kinematic.
    MeshCollider& setConvex(bool convex = true) {
        if (std::exchange(convex_, convex) != convex) reshape();
        return *this;
    }

private:
    Geometry makeGeometry(Vec3 scale) const override;

    Mesh mesh_ = nullptr;
    std::vector<Vec3> points_;
    bool convex_;
};

}  // namespace platform
