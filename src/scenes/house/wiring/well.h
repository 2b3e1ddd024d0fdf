#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct WellParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object winch;       ///< carries playerVevar
    Object crankPlace;  ///< tagged "brunn", where the crank is fitted
    Object crank;       ///< tagged "brunnsvev", and off until it is fitted
    Object rope;        ///< carries the load, and is wound up along its own -z
    Object load;        ///< the bucket, upright, standing on its origin
    Object bucketSpot;  ///< inside the bucket: the parent for the item that lies in it
    Object button;      ///< held to crank
    Object creak;       ///< carries vevarBrunnLjud
    /// The rope's local position when the load is up, as the stop at the top leaves it.
    platform::Vec3 hoisted{0};
};

/// Sinks the well into the yard, with its winch, and wires the crank to the player's hands and the winch button.
WellParts addWell(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
