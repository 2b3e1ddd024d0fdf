#pragma once

#include "platform/physics/collider.h"

namespace platform {

struct MoverHit {
    Collider& collider;
    Vec3 point;
    Vec3 normal;         ///< away from what was touched
    Vec3 moveDirection;  ///< the way the capsule was going, of length 1
};

/// An upright capsule that goes only where move() takes it: along walls, over low steps, up and down ramps. It has no
/// gravity of its own. Its object's origin is the capsule's centre at the height it was constructed with; the
/// object's scale and lean are ignored. Writing the object's position teleports it.
class CharacterMover final : public Collider {
public:
    static constexpr float stepHeight = 0.45f;
    static constexpr float steepestSlope = 50;
    /// The gap that it keeps to the floor and to walls.
    static constexpr float skin = 0.02f;

    explicit CharacterMover(float height = 2.76f, float radius = 0.5f)
        : radius_(radius), feetDepth_(height / 2), height_(height), clearHeight_(height) {}

    /// Then tells the scripts on its object, once for each collider touched. Does nothing unless it is running.
    void move(Vec3 offset);
    /// The last move ended on something that it can stand on.
    bool isGrounded() const { return grounded_; }
    /// The way made by the last move over the frame time: exactly zero when it stood still.
    Vec3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    float height() const { return height_; }
    /// The feet stay put. Under a low ceiling the capsule itself grows only as room for it appears.
    void setHeight(float height);
    /// The lowest point of the capsule.
    Vec3 feet() const;

private:
    void onEnable() override;
    Geometry makeGeometry(Vec3 scale) const override;
    void growIntoHeadroom();

    float radius_, feetDepth_, height_, clearHeight_;
    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace platform
