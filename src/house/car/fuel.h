#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace house {

/// Fills the tank while the player looks at the filler, has the can and holds the button.
class fillingFuel : public ScriptComponent {
public:
    std::uint32_t layerMask = layerBit(layers::player);  ///< turned inside out at the start
    Ref<SceneObject> gameController;
    bool playerHoldButton = false;
    Ref<SceneObject> fillFuelButton, fillFuelMeter;
    Ref<Image> fillFuealBar;  ///< its fill is the level in the tank
    Ref<SceneObject> doorRay;
    bool playerTaken = false, noMoreFill = false;
    Ref<SceneObject> pickUpButton;
    Ref<SceneObject> tanklockAnim;  ///< the cap
    Ref<SceneObject> fillingGasSoundHolder;
    bool tanklockAnimPlayed = false;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void showControls(bool shown);
    void lookAway();
    void pourInto(SceneObject& filler);
};

/// The button that is held to pour.
class pressFueltankButton : public ScriptComponent {
public:
    Ref<SceneObject> brunnsVevScriptHolder;  ///< carries fillingFuel

    void onPointerDown() override { brunnsVevScriptHolder->get<fillingFuel>().playerHoldButton = true; }
    void onPointerUp() override { brunnsVevScriptHolder->get<fillingFuel>().playerHoldButton = false; }
};

}  // namespace house
