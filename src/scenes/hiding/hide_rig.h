#pragma once

#include "player/hiding/hide_button.h"
#include "scenes/game_scene.h"

namespace scenes {

struct HideRigPlan {
    std::string_view buttonName, viewName;
    Pose eye;       ///< looking out
    float viewYaw;  ///< the local yaw that the place's scripts give the view at first
    Pose comeOut;   ///< on the floor, facing away
    Vec3 edge;      ///< on the floor, at the middle of the side that he goes in by
};

/// The view, her spot, and a button that a zone about `comeOut` shows. The button has no script yet.
HidingPlace addHideRig(platform::Scene& scene, const GameParts& parts, const HideRigPlan& plan);

/// Fills in all that hide buttons have in common.
void wireHideButton(player::HideButton& script, const HidingPlace& place, const GameParts& parts);

}  // namespace scenes
