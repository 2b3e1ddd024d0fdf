#pragma once

#include "platform/ui/look_pad.h"
#include "player/body/joystick.h"

namespace scenes {

/// What lies over the view in the house. See scenes/hud/widgets.h for adding to it.
struct HudParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object root;
    platform::Ref<platform::LookPad> lookPad;

    /// Outer groups that only the in-game options switch, so that closing them brings back only what was showing.
    Object stickGroup, crouchGroup, bedGroup, carGroup;
    Object actionGroup;  ///< use, pick up, drop, fire and the like, but never the spray

    Object joystickParent;  ///< what every `joystick` field names
    platform::Ref<player::Joystick> stick;
    platform::Ref<platform::ScreenTexture> stickKnob, stickRing;

    Object crouchButtonParent;  ///< what every crouch-button field names, but for those that need playerCrawl
    Object crouchButton;        ///< "PlayerHukarSigButton", which carries playerCrawl
    Object allBedButtons;       ///< for the buttons of the beds, the coffins and the car

    /// Parents of the buttons that go with what he holds. Hiding switches these, and leaves the buttons as they are.
    Object dropButtonHolder, fireButtonHolder, remoteAndSprayButtonParent;

    Object pickUpButton, useButton;  ///< both off; when both show, E picks up
    /// Their parents, on: the freeze trap switches these, and leaves the buttons to the rays that show them.
    Object pickUpButtonHolder, useButtonHolder;
    Object optionsButton;  ///< off
    Object crosshair;
    Object centreRing;  ///< off; shown round the crosshair when something can be taken
    Object texts;       ///< for hints and labels
};

/// The stick, the crouch button and the crosshair are showing.
HudParts buildHud(platform::Scene& scene);

}  // namespace scenes
