#pragma once

#include <array>

#include "common/script.h"

namespace daycycle {

/// Shuts doors, drawers and cabinets for the next day. Those that are shut or locked already keep their tags.
class resetDay : public ScriptComponent {
public:
    /// One of the fields below, and the clip that shuts what it names.
    struct Slot {
        OptionalRef<SceneObject>* object;
        std::string_view clip;
    };

    std::array<OptionalRef<SceneObject>, 10> door;  ///< inner doors, small doors and wardrobes
    std::array<OptionalRef<SceneObject>, 12> loda;
    OptionalRef<SceneObject> kylDoor;
    std::array<OptionalRef<SceneObject>, 6> kitchenDoor;
    std::array<OptionalRef<SceneObject>, 4> vitrinDoor;

    void resetDays();
    /// In the order in which they are shut.
    std::vector<Slot> slots();
};

}  // namespace daycycle
