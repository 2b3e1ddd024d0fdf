#pragma once

#include "scenes/antagonist/merovel_rig.h"

namespace scenes {

struct GameParts;

/// The second woman's story, from the cradle on. Everything but the cradle lies in `story`, which is off until a
/// teddy has faded in the cradle.
struct MerovelStory {
    using Object = platform::Ref<platform::SceneObject>;

    Object cradle;      ///< the zone on the mattress, with teddyInVagga
    Object story;       ///< the cradle's `merovel`: what comes on with her
    Object apparition;  ///< beside the cradle, for 21 s
    Object arrival;     ///< inside the second bedroom's door: brings her walking figure into the corridor
    Object chase;       ///< outside the second bedroom's door: sets her on him, once
    Object bats;
    Object oldWing;   ///< the chase's `nextTrigger`: at the drain tunnel's head, brings her into the old hall
    Object boxRoom;   ///< sends her back to the gallery
    Object exitDoor;  ///< lays her to rest once he stands at the exit door
};

/// Merovel herself must have been built into `parts.merovel`.
MerovelStory addMerovelStory(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
