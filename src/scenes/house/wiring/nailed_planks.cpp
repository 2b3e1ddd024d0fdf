#include "scenes/house/wiring/nailed_planks.h"

#include "antagonist/zones.h"
#include "art/materials/materials.h"
#include "art/sounds/items.h"
#include "art/sounds/props.h"
#include "house/cell_alarm.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/locks/hardware.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace common;
using player::Item;

/// Heights of the planks across the doorway, with a tilt each, in degrees: the gaps between them are narrower than he.
constexpr std::array<std::pair<float, float>, 3> nailings{{{0.8f, -4}, {1.7f, 3}, {2.6f, -2}}};
constexpr std::string_view names[]{"PlankaVind", "PlankaVind2", "PlankaVind3"};
/// The plank lies as an item does: its length along z, its thickness up from its origin.
constexpr Vec3 plankSize{0.5f, 0.14f, 3.2f};
constexpr Color weathered{0.66f, 0.74f, 0.95f, 1};

/// While nailed up the plank bars his way, though not hers. Once its body goes loose it comes away from the wall, and
/// lies, like any loose thing, where he does not trip on it.
class PlankComesAway : public ScriptComponent {
public:
    Ref<SceneObject> barrier;

    void onPhysicsStep() override {
        auto& body = get<PhysicsBody>();
        if (body.isKinematic()) return;
        barrier->setActive(false);
        body.setVelocity(self().up() * 1.1f);
        body.setAngularVelocity(self().forward() * 0.6f);
        setEnabled(false);
    }
};

/// Lying on the wall's face: the plank's length along the wall, its thickness out from it.
Quat againstWall(float tilt) {
    const Quat upright = glm::quat_cast(glm::mat3(axis::up, axis::forward, axis::right));
    return aroundAxis(axis::forward, tilt) * upright;
}

SceneObject& nailPlank(Scene& scene, const Pose& doorway, int number) {
    const auto [height, tilt] = nailings[std::size_t(number)];
    SceneObject& plank =
        scene.create(std::string(names[number]), doorway * Pose{{0, height, 0.02f}, againstWall(tilt)});
    plank.setTag("plankavind");
    // Boards off an old shed, long out in the weather: grey, not the pale yellow of new pine. The colour cancels the
    // model's own yellow tint.
    LiveMaterial& wood = plank.addChild("Model").add<MeshRenderer>(scene.load(itemModel(Item::planka))).material();
    wood.mainTexture = scene.load(art::materials::greyWood().texture);
    wood.color = weathered;
    plank.add<BoxCollider>(plankSize, Vec3(0, plankSize.y / 2, 0));
    hardware::makeDroppable(plank, Bounds::around(Vec3(0, plankSize.y / 2, 0), plankSize), art::sounds::plankLands());

    // Inside the plank, so that the look finds the plank first; it stops him alone.
    SceneObject& barrier = plank.addChild("Barrier");
    barrier.setLayer(layers::meetsPlayerOnly);
    barrier.add<BoxCollider>(plankSize - Vec3(0.1f, 0.06f, 0.1f), Vec3(0, plankSize.y / 2, 0));
    barrier.add<PhysicsBody>().setKinematic(true);
    plank.add<PlankComesAway>().barrier = barrier;
    return plank;
}

/// Through the doorway, and a step out onto the landing, so that the planks fall just before she reaches them but not
/// as she walks past.
void addKnockZone(Scene& scene, const Pose& doorway, const std::array<Ref<SceneObject>, 3>& planks) {
    SceneObject& zone = scene.create("StopVorma", doorway * Pose{{0, 1.6f, -0.5f}});
    zone.add<BoxCollider>(Vec3(3.4f, 3.2f, 3)).setTrigger();
    auto& knock = zone.add<antagonist::stopVorma>();
    knock.planka1 = planks[0];
    knock.planka2 = planks[1];
    knock.planka3 = planks[2];
    knock.taBortPlanka = scene.load(art::sounds::plankPriedOff());
}

void addViews(Scene& scene, const Pose& doorway, const std::array<Ref<SceneObject>, 3>& planks) {
    const auto view = [&](const std::string& name) -> Viewpoint& {
        const Vec3 from = doorway.apply({-1.4f, 2.5f, 4.4f}), toward = doorway.apply({0, 1.5f, 0});
        return scene.create("View", {from, lookRotation(toward - from)}).add<Viewpoint>(name, 65);
    };
    const auto letGo = [](const std::vector<Ref<SceneObject>>& loose) {
        return [loose](Application& app) {
            for (const auto& plank : loose) plank->get<PhysicsBody>().setKinematic(false);
            for (int frame = 0; frame < 150; ++frame) app.advance(1.0f / 60);
        };
    };
    view("room-landing-planks-nailed");
    view("room-landing-planks-pried").prepare = letGo({planks[1]});
    view("room-landing-planks-down").prepare = letGo({planks.begin(), planks.end()});
}

}  // namespace

void addNailedPlanks(Scene& scene, GameParts& parts) {
    const Pose& doorway = parts.house.attic.nailedPlanks;
    std::array<Ref<SceneObject>, 3> planks;
    for (int number = 0; number < 3; ++number) planks[std::size_t(number)] = nailPlank(scene, doorway, number);
    addKnockZone(scene, doorway, planks);

    auto& trap = parts.cell.seen->get<house::cameraSeeTrigger>();
    trap.planka1 = planks[0];
    trap.planka2 = planks[1];
    trap.planka3 = planks[2];
    addViews(scene, doorway, planks);
}

}  // namespace scenes
