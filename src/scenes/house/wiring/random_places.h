#pragma once

#include <array>

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The spots of which the house draws one as it loads. Each is switched off until drawn, and is the parent of what a
/// layout lays there.
struct RandomPlaceParts {
    using Object = platform::Ref<platform::SceneObject>;

    std::array<Object, 4> cans;  ///< for a petrol can: on the floor, or on something sturdy
    std::array<Object, 3> keys;
};

/// The petrol can's four spots, a key's three, and a crowbar that lies at one of three in every run.
RandomPlaceParts addRandomPlaces(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
