#pragma once

#include <array>

#include "platform/scene/scene_object.h"

namespace scenes {

/// A place that the player gets into and out of by a button.
struct HidingPlace {
    using Object = platform::Ref<platform::SceneObject>;

    Object button;           ///< carries a player::HideButton
    Object rig;              ///< on only while he hides
    Object view;             ///< under the rig: the camera, which the look pad turns
    Object herSpot;          ///< what she makes for, if she saw him go in
    platform::Pose comeOut;  ///< on the floor, facing away from it
};

/// The old wing's. All three objects carry a player::WardrobeParts.
struct TwoLeafWardrobe {
    platform::Ref<platform::SceneObject> zone, leafV, leafH;
};

struct HidingParts {
    std::array<HidingPlace, 3> beds;
    std::array<HidingPlace, 2> coffins;  ///< in the store, and in the yard
    TwoLeafWardrobe wardrobe;
    platform::Ref<platform::SceneObject> grating;  ///< over the hiding hole
};

}  // namespace scenes
