#include "scenes/house/wiring/tunnel_hatch.h"

#include "art/mechanisms/tunnel_hatch.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/tunnel_hatch.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::tunnelHatch;
using house::moveTunnellock;

/// Just inside the niche, so that the leaf hangs clear of its jambs and sill.
constexpr Vec3 hinge{0, 3.15f, -0.12f};
/// How far before the leaf he sets it off.
constexpr float reach = 0.35f;

void addViews(Scene& scene, const Pose& sill, Ref<SceneObject> leaf) {
    const Pose eye = sill * Pose{{1.6f, 2.3f, 4.2f}, lookRotation(Vec3(-1.6f, -0.4f, -4.2f))};
    scene.create("View", eye).add<Viewpoint>("room-drain-tunnel-hatch");
    scene.create("View", eye).add<Viewpoint>("room-drain-tunnel-hatch-open").prepare = [leaf](Application& app) {
        leaf->get<ClipAnimation>().play(moveTunnellock::clip);
        for (int frame = 0; frame < 80; ++frame) app.advance(0.02f);
    };
}

}  // namespace

void addTunnelHatch(Scene& scene, GameParts& parts) {
    const Pose& sill = parts.house.cellar.tunnelHatch;
    const Pose hung = sill * Pose{hinge};
    parts.house.building.room(RoomId::drainTunnel).put(rail(), hung);

    SceneObject& hatch = scene.create("TunnelHatch", hung);
    hatch.add<MeshRenderer>(scene.load(leaf()));
    const Vec3 middle{0, -leafSize.y / 2, 0};
    hatch.add<BoxCollider>(leafSize, middle);
    hatch.add<BoxCollider>(leafSize + Vec3(0, 0, 2 * reach), middle).setTrigger();
    // Vorma does not push it, so her paths stop at it.
    hatch.add<NavObstacle>(leafSize, middle, true);
    hatch.add<ClipAnimation>().addClip(std::string(moveTunnellock::clip), scene.load(swingsIn()));
    hatch.add<AudioPlayer>();
    hatch.add<moveTunnellock>().ObjectLjud = scene.load(art::sounds::tunnelHatchSwings());
    addViews(scene, sill, hatch);
}

}  // namespace scenes
