#include "scenes/house/car/car.h"

#include <fmt/format.h>

#include "art/car/clips.h"
#include "art/car/saloon.h"
#include "art/car/way_out.h"
#include "art/locks/padlocks.h"
#include "art/sounds/doors.h"
#include "house/car/readiness.h"
#include "house/car/sensors.h"
#include "house/doors/cabinet_watchers.h"
#include "house/use/companions.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/game_scene.h"
#include "scenes/house/car/rigging.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace house;
using namespace rigging;
namespace model = art::car;
namespace clips = art::car::clips;

/// They leave open the engine bay, the boot, and the way from the loose door to the glove compartment. Where the
/// bonnet and the boot lid close, they reach up to meet them. Under the boot they reach up to its felt, on which what
/// is put there lies.
const Bounds hull[] = {
    {{-1.36f, 0, -2.1f}, {1.36f, 0.95f, 3.55f}},       {{-1.36f, 0, -3.55f}, {1.36f, 1, -2.1f}},
    {{-1.36f, 0.95f, -2.1f}, {1.36f, 2.35f, -0.3f}},   {{-1.36f, 0.95f, -0.3f}, {0.2f, 2.35f, 1.35f}},
    {{0.2f, 1.52f, 0.82f}, {1.3f, 2.0f, 1.35f}},       {{0.2f, 2.25f, -0.3f}, {1.1f, 2.35f, 0.8f}},
    {{-1.36f, 0.95f, 1.28f}, {1.36f, 1.53f, 1.4f}},    {{1.02f, 0.95f, 1.4f}, {1.36f, 1.47f, 3.55f}},
    {{-1.36f, 0.95f, 1.4f}, {-1.02f, 1.47f, 3.55f}},   {{1.02f, 0.95f, -3.55f}, {1.36f, 1.45f, -2.1f}},
    {{-1.36f, 0.95f, -3.55f}, {-1.02f, 1.45f, -2.1f}}, {{-1.02f, 0.95f, 3.42f}, {1.02f, 1.47f, 3.55f}},
    {{-1.02f, 0.95f, -3.55f}, {1.02f, 1.36f, -3.45f}},
};

/// She finds her way round the car while it stands. On the move it does not push her aside, but hits her.
class ParkedObstacle : public ScriptComponent {
    void onPhysicsStep() override { get<NavObstacle>().setCarving(!get<ClipAnimation>().isPlaying()); }
};

SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& local = {}) {
    SceneObject& part = parent.addChild(name, local);
    part.add<MeshRenderer>(parent.scene().load(mesh));
    return part;
}

/// Under a mount of its own, so that its clips start from the origin.
SceneObject& addHinged(SceneObject& car, std::string_view name, const MeshRecipe& mesh, Vec3 hinge) {
    return addPart(car.addChild("Mount", {hinge}), name, mesh);
}

void makeTarget(SceneObject& object, std::string_view tag, Vec3 size, Vec3 centre = Vec3(0)) {
    object.setTag(tag);
    object.setLayer(layers::seenOnly);
    object.add<BoxCollider>(size, centre);
}

SceneObject& addTarget(SceneObject& parent, std::string_view tag, Vec3 at, Vec3 size) {
    SceneObject& target = parent.addChild(tag, {at});
    makeTarget(target, tag, size);
    return target;
}

/// It stays put until a script lets it fall, and is never in the player's way.
void makeSheddable(SceneObject& part, std::string_view tag, float mass) {
    part.setTag(tag);
    part.setLayer(layers::item);
    part.add<PhysicsBody>(mass).setKinematic(true);
}

SceneObject& addBody(Scene& scene, const Pose& parked) {
    SceneObject& car = addPart(scene.create("CarMount", parked), "Car", model::body());
    for (const Bounds& box : hull) car.add<BoxCollider>(box.size(), box.centre());
    addClips(car, {{"CarReverse", clips::firstReverse()},
                   {"CarReverse2", clips::reverse()},
                   {"CarForward", clips::forward()},
                   {"CarEscape", clips::escape()}});
    car.add<NavObstacle>(Vec3(2.8f, 2.4f, 2 * model::halfLength), Vec3(0, 1.2f, 0), true);
    car.add<ParkedObstacle>();
    // One collider, so that a sensor is entered once.
    addZone(car, "CarOutline", {{-1.3f, 0.3f, -model::halfLength}, {1.3f, 1.5f, model::halfLength}}).setTag(carTag);
    addPart(car, "CarShadow", model::shadow());
    return car;
}

template <class LidWatcher>
void fitLid(SceneObject& lid, float degrees, const Bounds& box, const SoundRecipe& opens, const SoundRecipe& closes) {
    lid.add<BoxCollider>(box.size(), box.centre());
    lid.add<AudioPlayer>();
    auto& watcher = lid.add<LidWatcher>();
    watcher.doorOpen = lid.scene().load(opens);
    watcher.doorClose = lid.scene().load(closes);
    addClips(lid, {{watcher.motion().openClip, clips::lid(degrees, true)},
                   {watcher.motion().closeClip, clips::lid(degrees, false)}});
}

void addLids(CarParts& parts) {
    namespace sounds = art::sounds;
    SceneObject& car = *parts.car;
    parts.bonnet = addHinged(car, "MotorhuvCar", model::bonnet(), model::bonnetHinge);
    makeSheddable(*parts.bonnet, motions::bonnet.closedTag, 12);
    fitLid<openCloseMotorhuv>(*parts.bonnet, -62, {{-1.04f, -0.08f, -0.04f}, {1.04f, 0.06f, 2.15f}},
                              sounds::bonnetOpen(), sounds::bonnetClose());

    parts.bootLid = addHinged(car, "BootLid", model::bootLid(), model::bootHinge);
    makeSheddable(*parts.bootLid, "bakluckaLocked", 9);
    // Like the bonnet, it laps over the sides, the tail and the cabin's back, so that no ray slips in under its edges.
    fitLid<openCloseBaklucka>(*parts.bootLid, 70, {{-1.04f, -0.2f, -1.45f}, {1.04f, 0.06f, 0.06f}}, sounds::bootOpen(),
                              sounds::bootClose());
    parts.bootSpot = car.addChild("BootSpot", {{0, 1, -2.8f}, fromEuler({0, 90, 0})});

    parts.gloveLid = addHinged(car, "GloveLid", model::gloveLid(), model::gloveHinge);
    // Wider, taller and thicker than the lid, so that it laps over the dashboard and the sides of the compartment, and
    // covers the front of the target of what lies inside, which is deeper than the compartment.
    makeTarget(*parts.gloveLid, "handskfack", {0.86f, 0.37f, 0.08f}, {-0.02f, 0.165f, -0.02f});
    addClips(*parts.gloveLid, {{"handskfackOpen", clips::lid(-100, true)}});
    parts.gloveSpot = car.addChild("GloveSpot", {model::gloveHinge + Vec3(-0.05f, 0, 0.2f), fromEuler({0, 90, 0})});
    // The compartment's outer side and its floor, so that nothing in it is taken past the closed lid.
    car.add<BoxCollider>(Vec3(0.3f, 0.57f, 0.44f), Vec3(1.15f, 1.235f, 1.06f));
    car.add<BoxCollider>(Vec3(0.84f, 0.25f, 0.54f), Vec3(0.6f, 1.075f, 1.05f));
}

void addLooseParts(CarParts& parts) {
    SceneObject& door = addPart(*parts.car, "LooseDoor", model::looseDoor(),
                                {model::looseDoorAt + Vec3(0.07f, -0.04f, 0), fromEuler({-3, -3, -2})});
    makeSheddable(door, "brokencardoor", 15);
    // It stands on an edge and is heavy outward, so that it falls away from the car.
    std::vector<Vec3> wedge;
    for (const float z : {-0.7f, 0.7f})
        wedge.insert(wedge.end(), {{-0.06f, -0.68f, z}, {-0.04f, 1.15f, z}, {0.22f, 0.9f, z}});
    door.add<MeshCollider>(wedge);
    door.add<destroyCarDoor>();
    parts.looseDoor = door;

    SceneObject& bumper = addPart(*parts.car, "CarBumper", model::frontBumper(),
                                  {model::bumperAt - Vec3(0, 0.1f, 0), fromEuler({0, 0, -6})});
    bumper.add<PhysicsBody>(6).setKinematic(true);
    bumper.add<BoxCollider>(Vec3(2.6f, 0.2f, 0.16f));
    bumper.add<BoxCollider>(Vec3(2.6f, 0.6f, 0.6f)).setTrigger();
    bumper.add<carbumberTrigger>();
    parts.bumper = bumper;
}

void addEngine(CarParts& parts) {
    SceneObject& car = *parts.car;
    parts.headPlace = addTarget(car, "topplockPlace", model::headAt, {0.6f, 0.14f, 1.16f});
    parts.batteryPlace = addTarget(car, "carbatteryPlace", model::batteryAt, {0.55f, 0.4f, 0.7f});
    parts.plugPlace = addTarget(car, "sparkplugPlace", model::plugAt - Vec3(0.1f, 0, 0), {0.4f, 0.25f, 0.45f});

    parts.fittedHead = addPart(car, "FittedHead", model::fittedHead(), {model::headAt});
    for (const Vec3 seat : model::screwSeats()) {
        makeTarget(addPart(*parts.fittedHead, "HeadScrew", model::looseScrew(), {seat}), "topplocksskruv",
                   {0.26f, 0.15f, 0.26f}, {0, 0.075f, 0});
    }
    parts.fittedBattery =
        addPart(car, "FittedBattery", itemModel(Item::carbattery), {model::batteryAt, fromEuler({0, 90, 0})});
    parts.fittedPlug = addPart(car, "FittedPlug", model::fittedPlug(), {model::plugAt});
    parts.looseLead = addPart(car, "LooseLead", model::looseLead(), {model::plugAt});
    for (const auto& part : {parts.fittedHead, parts.fittedBattery, parts.fittedPlug}) part->setActive(false);

    parts.fillerCap = addHinged(car, "FillerCap", model::fillerCap(), model::fillerAt);
    addClips(*parts.fillerCap, {{"tanklockOpen", clips::fillerCap(true)}, {"tanklockClose", clips::fillerCap(false)}});
    parts.filler = addTarget(car, "fueltankPlace", model::fillerAt, {0.2f, 0.6f, 0.7f});
}

void addPort(Scene& scene, CarParts& parts, Room& garage, const Pose& port) {
    const Vec2 size = model::wayOutSize;
    garage.put(model::shutterFrame(), port);
    SceneObject& mount = scene.create("GaragePort", port);
    parts.shutter = addHinged(mount, "Shutter", model::shutter(), {0, size.y, 0});
    parts.shutter->add<BoxCollider>(Vec3(size, 0.1f), Vec3(0, -size.y / 2, 0));
    addClips(*parts.shutter, {{"garageportOpen", clips::shutterRising()}});
    parts.shutterHandle = addTarget(mount, "garageport", model::shutterHandleAt, {0.9f, 0.8f, 0.2f});

    const art::locks::Padlock lock = art::locks::brassPadlock();
    parts.padlock = addPart(mount, "GaragePadlock", lock.mesh, {model::stapleAt});
    makeSheddable(*parts.padlock, "hanglockgarage", 1);
    parts.padlock->add<MeshCollider>(lock.hull);
}

void addWall(Scene& scene, CarParts& parts, const Pose& face) {
    const Vec2 size = model::wayOutSize;
    parts.wall = scene.create("BrickWall", face);
    parts.wall->setStatic(true);
    parts.wall->add<MeshRenderer>(scene.load(model::wholeWall()));
    parts.wall->add<BoxCollider>(Vec3(size, 1), Vec3(0, size.y / 2, -0.5f));

    parts.breach = scene.create("BrokenWall", face);
    parts.breach->setActive(false);
    parts.breach->add<MeshRenderer>(scene.load(model::breachedWall()));
    for (int number = 0; number < clips::lumpCount; ++number)
        addPart(*parts.breach, fmt::format("Lump{}", number), model::brickLump());
    addOpeningClip(*parts.breach, "BricksFlying", clips::bricksFlying());
}

}  // namespace

CarParts buildCar(Scene& scene, GameParts& game) {
    const CellarParts& cellar = game.house.cellar;
    CarParts parts;
    parts.car = addBody(scene, cellar.car);
    addLids(parts);
    addLooseParts(parts);
    addEngine(parts);
    parts.doorstep = parts.car->addChild("CarDoorstep", {{-2.3f, 0, 0.2f}});
    addPort(scene, parts, game.house.building.room(RoomId::garage), cellar.port);
    addWall(scene, parts, cellar.brickWall);
    addCarStills(scene, parts);
    return parts;
}

}  // namespace scenes
