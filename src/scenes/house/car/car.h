#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The car in the garage, and what bars its way out.
struct CarParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object car;  ///< carries the drives; everything down to `doorstep` goes with it
    Object bonnet, bootLid, bumper, looseDoor, gloveLid;
    Object fillerCap, filler;
    Object headPlace, batteryPlace, plugPlace;                ///< what the parts are used on
    Object fittedHead, fittedBattery, fittedPlug, looseLead;  ///< the six screws are children of the head
    /// Parents for items, on the surface itself. The boot needs the car key; the glove compartment needs nothing, and
    /// takes something the size of a key.
    Object bootSpot, gloveSpot;
    Object doorstep;  ///< on the floor by the driver's door

    Object shutter, shutterHandle, padlock;
    Object wall, breach;  ///< whole and broken; each faces the car
};

/// Models, colliders and clips, with no wiring.
CarParts buildCar(platform::Scene& scene, GameParts& parts);

/// Mending, fuelling, sitting in it, driving, the escape, and the set for the game-over film in which she drives.
void wireCar(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
