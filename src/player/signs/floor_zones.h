#pragma once

#include "common/player_zone.h"

namespace player {

/// Which floor the player is on, and which notes he has.
struct checkMapFloor : ScriptComponent {
    bool playerFloor1 = false, playerFloor2 = false, playerFloor3 = false;
    bool haveFirstLapp = false, havesecondLapp = false, havethirdLapp = false;
};

template <int number>
class FloorZone : public PlayerZone {
public:
    Ref<SceneObject> gameController;  ///< carries checkMapFloor

private:
    void onPlayerEnter() override {
        auto& map = gameController->get<checkMapFloor>();
        map.playerFloor1 = number == 1;
        map.playerFloor2 = number == 2;
        map.playerFloor3 = number == 3;
    }
};

using floor1Trigger = FloorZone<1>;
using floor2Trigger = FloorZone<2>;
using floor3Trigger = FloorZone<3>;

}  // namespace player
