#pragma once

#include "driving/pilot.h"
#include "scenes/player/player_rig.h"
#include "support/stage.h"

/// Every service of the platform in one small baked scene, with the real player.
///
/// Two storeys, each 20 by 12, the origin at the south-west corner of the lower. A wall at x = 8 parts the lower one,
/// and has a door on a hinge; west of it stands a tall box. The stair climbs eastward along the north wall. Upstairs a
/// figure walks to and fro from one side of a chest to the other.
class ProvingRoom : public Stage {
public:
    static constexpr Vec3 boxFoot{4, 0, 6}, doorway{8, 0, 3};
    static constexpr Vec3 stairFoot{9, 0, 10.5f}, stairHead{19, 6, 10.5f};
    static constexpr Vec3 chestFoot{10, 6, 4}, chestSize{2, 2, 3};
    static constexpr Vec3 figureWest{5, 6, 4}, figureEast{15, 6, 4};

    /// The first in a process bakes the room.
    explicit ProvingRoom(std::uint64_t seed = 1);

    struct Parts {
        scenes::PlayerParts player;
        Ref<SceneObject> box, door, figure;
    };

    const Parts& parts() const { return *parts_; }
    driving::Pilot pilot{*this};

private:
    std::optional<Parts> parts_;
};
