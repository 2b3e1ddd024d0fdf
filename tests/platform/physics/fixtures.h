/*
 * Builds the boxes that the physics tests stand on, bump into and pass through. The helpers build
 * on one another, down to box(), and return the new object or body so that a test can go on
 * changing it. With a frame as long as a physics step, a test counts steps by counting frames.
 */
#pragma once

#include "platform/physics/character_mover.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "support/stage.h"

/// A stage whose frames are one physics step long.
class PhysicsStage : public Stage {
public:
    PhysicsStage() { frameLength = Clock::physicsStep; }

    SceneObject& box(std::string_view name, const Pose& pose, Vec3 size) {
        SceneObject& object = scene().create(name, pose);
        object.add<BoxCollider>(size);
        return object;
    }
    SceneObject& wall(const Pose& pose, Vec3 size) {
        SceneObject& object = box("wall", pose, size);
        object.setStatic(true);
        return object;
    }
    /// Its top is at height 0.
    SceneObject& floor() { return wall({{0, -0.25f, 0}}, {80, 0.5f, 80}); }
    SceneObject& zone(Vec3 centre, Vec3 size) {
        // Built as a wall, so it is static and has no PhysicsBody of its own.
        SceneObject& object = wall({centre}, size);
        object.setName("zone");
        object.get<Collider>().setTrigger();
        return object;
    }
    PhysicsBody& crate(Vec3 centre, Vec3 size = Vec3(0.5f)) { return box("crate", {centre}, size).add<PhysicsBody>(); }
};
