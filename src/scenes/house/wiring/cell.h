#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct CellParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object door;          ///< "prisonDoor", carrying prisonDoorOpenClose; it stands open
    Object bolt1, bolt2;  ///< "Sprint1" and "Sprint2", on the latch post
    Object camera;        ///< tagged "camera", for the hammer
    Object brokenCamera;  ///< off until the hammer has been at it
    Object seen;          ///< the camera's view over the cell, carrying cameraSeeTrigger
    Object lamp;          ///< "Kameralampa", carrying camLampBlink
    Object doorway;       ///< outside the shut door, carrying her vormaClosePrisondoor; off until it shuts
    Object noises;        ///< the four noises that the alarm makes, one after another
};

/// Hangs the barred door, its bolts, the camera and its lamp in the attic's cell, and wires them to the player's hands,
/// the day's end and her.
CellParts addCell(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
