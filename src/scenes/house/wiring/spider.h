#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct SpiderParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object spider;     ///< "Spider": carries spiderControll and its sounds; the walk and the resets move it
    Object head;       ///< what his view turns to when it bites
    Object hatch;      ///< the leaf, with "SpiderLuckaClose"
    Object target;     ///< tagged "shootbutton", on the hatch: carries shootSpiderButton
    Object plate;      ///< what it walks to
    Object meat;       ///< on the plate, off until he lays it there
    Object plateZone;  ///< under the meat: the spider's feet set it off
    Object nest;       ///< the nest zone, which is also the spot it walks home to
    Object start;      ///< where the resets put it
    Object backOff;    ///< the back-off zone, off but while it gives up
    Object huntZones;  ///< the start, grow and large zones: off while it eats and after its death
    Object startZone, growZone, largeZone;
    Object afterMeal;        ///< a hunt zone that comes on when its meal is over
    Object leave;            ///< just inside the door
    Object leaveLanding;     ///< just outside it, which nothing switches off
    platform::Bounds floor;  ///< the loft's floor, in the world, up to head height
};

/// The spider's den against the loft's east wall, the spider in it, its hatch and target, its plate and its zones, and
/// what ties them to the player, Vorma, the shotgun and the day's end.
SpiderParts addSpiderLoft(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
