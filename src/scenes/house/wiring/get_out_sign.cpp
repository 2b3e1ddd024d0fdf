#include "scenes/house/wiring/get_out_sign.h"

#include "platform/render/viewpoint.h"
#include "player/signs/signs.h"
#include "scenes/days/day_cycle.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/hud/widgets.h"
#include "scenes/player/player_rig.h"

namespace scenes {
namespace {

using namespace platform;

/// On the line of the second morning's notice, which is the same kind of thought: above the hints, which it can show
/// beside, and below the name of what he looks at.
constexpr int signRow = 1;

void addView(Scene& scene, const GameParts& parts, Vec3 floor) {
    auto& view = scene.create("View").add<Viewpoint>("screen-get-out");
    view.showsInterface = view.usesGameCamera = true;
    view.prepare = [body = parts.player.body, floor](Application& app) {
        sitThroughFirstMorning(app);
        body->setPosition(standingOn({floor}).position);
        for (int frame = 0; frame < 60; ++frame) app.advance(1.0f / 60);
    };
}

}  // namespace

void addGetOutSign(Scene& scene, GameParts& parts) {
    SceneObject& sign = hud::addHint(*parts.hud.texts, "NeedToGetOutText", "I have to get out of here.", signRow);
    sign.add<player::TextInactivate>();

    // Just outside his door, across the corridor's near half. The box is square in plan, so the way that the doorway
    // faces does not matter, and it starts at the face of the wall, so that he sets it off only once he is through.
    const Pose outside = opening(Way::boxRoomDoor).faceIn(RoomId::corridor);
    constexpr float side = 2.4f;
    const Vec3 middle = outside.apply({0, side / 2, side / 2});
    SceneObject& zone = addPlayerZone(scene, "NeedToGetOutTrigger", Bounds::around(middle, Vec3(side)));
    zone.add<player::NeedToGetOuttrigger>().needToGetOutText = sign;
    addView(scene, parts, outside.apply({0, 0, side / 2}));
}

}  // namespace scenes
