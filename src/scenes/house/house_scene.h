#pragma once

#include "scenes/house/building/building.h"
#include "scenes/house/fittings/doors.h"
#include "scenes/house/rooms/attic/parts.h"
#include "scenes/house/rooms/cellar/parts.h"
#include "scenes/house/rooms/ground/parts.h"
#include "scenes/house/rooms/old_wing/parts.h"
#include "scenes/house/rooms/upper/parts.h"
#include "scenes/house/rooms/yard/parts.h"

namespace scenes {

/// What building and furnishing the house hands on to the wiring.
struct HouseParts {
    Building building;

    Pose playerStart{}, vormaStart{};                               ///< on the floor
    std::vector<platform::Ref<platform::SceneObject>> waypoints{};  ///< "Nav1" first

    Doors doors{};
    std::vector<platform::Ref<platform::SceneObject>> shutAtNight{};  ///< doors, leaves and drawers

    AtticParts attic{};
    UpperParts upper{};
    GroundParts ground{};
    CellarParts cellar{};
    OldWingParts oldWing{};
    YardParts yard{};
};

/// The house and its yard, furnished and lit, with nobody in it.
HouseParts buildHouse(platform::Scene& scene);

}  // namespace scenes
