#pragma once

#include "platform/scene/scene.h"

namespace driving {

using namespace platform;

/// A place from which something can be touched.
struct Stance {
    Vec3 feet;
    bool crouching;
};

/// A point to look at from `eye`, so that the hands find `target`.
std::optional<Vec3> aimAt(const SceneObject& target, Vec3 eye);

/// Every stance from which `target` is in sight and in reach: upright ones first, and of those the nearest to `feet`.
std::vector<Stance> stancesFor(const SceneObject& target, Vec3 feet);

/// The shut drawer that `target` lies in, or else the shut leaf that most hides it; null if there is neither.
SceneObject* coverOf(const SceneObject& target);

}  // namespace driving
