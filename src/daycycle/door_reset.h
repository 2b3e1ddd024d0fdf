#pragma once

#include <array>

#include "common/script.h"

namespace daycycle {

/// Shuts doors, drawers and cabinets for the next day. Those that are shut or locked already keep their tags.
class resetDay : public ScriptComponent {
public:
    /// One of the fields below, and the clip that shuts what it names.
    struct Slot {
        Ref<SceneObject>* object;
        std::string_view clip;
    };

    std::array<Ref<SceneObject>, 10> door;  ///< inner doors, small doors and wardrobes
    std::array<Ref<SceneObject>, 12> loda;
    Ref<SceneObject> kylDoor;
    std::array<Ref<SceneObject>, 6> kitchenDoor;
    std::array<Ref<SceneObject>, 4> vitrinDoor;

    void resetDays();
    /// In the order in which they are shut.
    std::vector<Slot> slots();
};

}  // namespace daycycle
