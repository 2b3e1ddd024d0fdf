#pragma once

#include "player/hiding/hide_button.h"

namespace house {

/// Gets the player into the driver's seat, which is also a hiding place, and out again. Getting out stops the engine.
class insideCarButton : public player::HideButton {
public:
    Ref<SceneObject> inCoffin;  ///< the view from the seat
    Ref<SceneObject> startButton, reverseButton, forwardButton;
    Ref<SceneObject> gameController;
    Ref<SceneObject> engineOffSound, engineOnSound, engineStartSound;
    Ref<SceneObject> objectsHolder;  ///< off while he sits there

    insideCarButton() : HideButton({.view = 0, .comeOut = 0}) {}

private:
    void setOccupied(bool occupied, antagonist::EnemyAIVorma& brain) override;
    void stopEngine();
};

}  // namespace house
