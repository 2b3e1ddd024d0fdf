/*
 * Fills the tunnel with a sheet of water, runs the stream from the pipe down to it, and lays the
 * zones for the splash. The splash zone lies inside the tunnel, and the arming zones in the
 * neighbouring rooms point back at it, so it is created before the openings are walked.
 */
#include "scenes/house/wiring/drain_water.h"

#include "art/architecture/drain.h"
#include "art/sounds/body.h"
#include "daycycle/sound/ambience_zones.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace daycycle;

void addWater(Scene& scene, const Room& tunnel, const Pose& pipe) {
    const Vec2 size{tunnel.width(), tunnel.depth()};
    SceneObject& water = scene.create("Water", {tunnel.toWorld({size.x / 2, drainWaterDepth, size.y / 2})});

    auto& movement = water.add<WaterMovement>();
    movement.waterSurface = water.add<MeshRenderer>(scene.load(art::drainWater(size)));
    // The stream is as tall as the drop to the surface: a mouth at 1.5 over water at 0.18 gives
    // 1.32.
    movement.pipeWater = scene.create("PipeWater", pipe)
                             .add<MeshRenderer>(scene.load(art::pipeStream(pipe.position.y - water.position().y)));
}

/// Each way in arms the splash a step before the water begins.
void addSplash(Scene& scene, const RoomPlan& tunnel) {
    SceneObject& splash = addPlayerZone(scene, "SplashZone", tunnel.bounds().grown(-0.7f));
    splash.add<AudioPlayer>().carry.placed = false;
    splash.add<plaskLjudTrigger>().plaskljud = scene.load(art::sounds::waterSplash());

    for (const Opening& way : openings()) {
        if (!way.touches(tunnel.id) || !way.joinsTwoRooms()) continue;
        // Takes whichever end of the opening is not the tunnel, so the arming step lies on the dry
        // side.
        const Pose dryEnd = way.faceIn(way.from == tunnel.id ? way.to : way.from);
        const Bounds step = Bounds::around({0, 1, 0.2f}, {way.size().x, 1, 0.2f}).transformed(dryEnd.matrix());
        addPlayerZone(scene, "SplashArmingZone", step).add<activatePlaskTrigger>().plaskTrigger = splash;
    }
}

}  // namespace

void addDrainWater(Scene& scene, const Room& tunnel, const Pose& pipe) {
    addWater(scene, tunnel, pipe);
    addSplash(scene, tunnel.plan());
}

}  // namespace scenes
