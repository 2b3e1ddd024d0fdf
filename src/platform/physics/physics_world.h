/*
 * Bundles the collision rules, collider index, dynamics and triggers, which components reach
 * through their application.
 */
#pragma once

#include "platform/application.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/triggers.h"

namespace platform {

/// The parts behind Physics.
struct PhysicsWorld {
    CollisionRules rules;
    // `dynamics` is not yet constructed here, so the index's constructor may bind it but not use
    // it.
    ColliderIndex index{rules, dynamics};
    Dynamics dynamics{index};
    Triggers triggers;
};

inline PhysicsWorld& worldOf(const Component& component) {
    return component.app().physics().world();
}

}  // namespace platform
