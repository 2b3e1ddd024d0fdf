#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace scenes {

struct GameParts;

/// The traps that Vorma sets down, and the free button with its bar.
struct TrapParts {
    platform::ObjectTemplate ironTrap{nullptr}, livingTrap{nullptr};  ///< the second is for the nightmare
    platform::Ref<platform::SceneObject> button{}, bar{};             ///< both on; the button's picture is off
    platform::Ref<platform::Image> fill{};                            ///< the bar's progress
};

/// Gives her the two traps, puts the free button and its bar on the HUD, the freeing ray on his eyes, and hands them to
/// the capture, the day's end and the front door, which hide and show them. After those are in place.
TrapParts addBearTraps(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
