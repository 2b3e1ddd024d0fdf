#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct GuillotineParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object root;          ///< has the clip "giljotinOn"
    Object cuttingPlace;  ///< carries giljotinTrigger, and is the parent of the melon, whole or cut
    Object insideMelon;   ///< on the tray, and off until the melon is cut: the parent for the item that was in it
};

/// Stands it in the yard, and wires it to the player's hands.
GuillotineParts addGuillotine(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
