#include "scenes/house/wiring/sauna.h"

#include "antagonist/noise.h"
#include "art/materials/materials.h"
#include "art/mechanisms/sauna.h"
#include "art/sounds/sauna.h"
#include "daycycle/day_end.h"
#include "house/doors/motions.h"
#include "house/traps/sauna.h"
#include "house/use/open_doors.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::sauna;
namespace bastu = house::sauna;

/// From the bolt to the catch, which is on the far side of the door's casing.
constexpr float catchSpan = 3.3f;
/// The bolt is that far along the wall from the middle of the door, on the side away from the hinges.
constexpr Vec3 boltOffWall{-1.7f, 1.35f, 0};

/// The heater shows that it is on: its stones glow, the lamp on the switch is lit, and the steam hisses.
class HeaterLook : public ScriptComponent {
public:
    Ref<SceneObject> steam, aglow, lamp;

    void onFrame() override {
        const bool on = steam->get<ParticleSystem>().emission;
        if (on == aglow->isOn()) return;
        aglow->setActive(on);
        lamp->setActive(on);
        if (on) {
            get<AudioPlayer>().play();
        } else {
            get<AudioPlayer>().stop();
        }
    }
};

/// The bar that shuts her in calls her to the inside of the door, where she waits to be let out.
class BarHeard : public ScriptComponent {
public:
    Ref<SceneObject> vorma;
    ObjectTemplate marker;

    void onEnable() override {
        antagonist::alertVorma(*vorma, {.restartsSearch = true});
        antagonist::placeNoiseMarker(*this, marker, antagonist::MarkerPlacement::alwaysPlacing);
    }
};

SceneObject& addHeaterSwitch(Room& workshop, const Pose& pose) {
    Scene& scene = workshop.object().scene();
    workshop.put(switchConduit(2.1f), pose);
    SceneObject& box = scene.create("BastuSpak", pose);
    box.setTag(bastu::heaterOff);
    box.setLayer(layers::seenOnly);
    box.add<BoxCollider>(Vec3(0.85f, 1, 0.5f), Vec3(-0.05f, 0, 0.25f));
    box.add<MeshRenderer>(scene.load(switchBox()));
    auto& clips = box.add<ClipAnimation>();
    clips.addClip(std::string(bastu::switchOnClip), scene.load(switchThrown(true)));
    clips.addClip(std::string(bastu::switchOffClip), scene.load(switchThrown(false)));
    box.addChild(leverName, {leverAxle, fromEuler({leverOff, 0, 0})}).add<MeshRenderer>(scene.load(switchLever()));
    SceneObject& lamp = box.addChild("PilotLamp");
    lamp.add<MeshRenderer>(scene.load(pilotLamp()));
    lamp.setActive(false);
    return box;
}

/// Raised, under a mount at its bolt. Knocked off, it falls as a body and lies where it lands.
SceneObject& addBar(Room& workshop, const Pose& bolt, const GameParts& parts) {
    Scene& scene = workshop.object().scene();
    workshop.put(barIrons(catchSpan), bolt);
    SceneObject& bar =
        scene.create("BastuBomMount", bolt).addChild("BastuBom", {Vec3(0), fromEuler({0, 0, barRaised})});
    bar.setTag(bastu::barRaised);
    bar.add<MeshRenderer>(scene.load(art::sauna::bar()));
    const Vec3 centre{(barLength - barTail) / 2, 0, barOffWall + barSection.z / 2};
    bar.add<BoxCollider>(Vec3(barLength + barTail, barSection.y, barSection.z), centre);
    // Deeper toward the wall, so that the door's leaf meets it before it meets the beam itself; but not so deep that a
    // shut leaf, rattled, reaches it.
    bar.add<BoxCollider>(Vec3(barLength + barTail + 0.1f, barSection.y + 0.1f, barSection.z + 0.08f),
                         centre - Vec3(0, 0, 0.01f))
        .setTrigger();
    bar.add<PhysicsBody>(9).setKinematic(true).setDrag(1.5f).setAngularDrag(2);
    bar.add<AudioPlayer>();
    auto& clips = bar.add<ClipAnimation>();
    clips.addClip(std::string(bastu::lowerBarClip), scene.load(barSwung(true)));
    clips.addClip(std::string(bastu::raiseBarClip), scene.load(barSwung(false)));
    auto& knockOff = bar.add<house::bomDestroyTrigger>();
    knockOff.taBortPlanka = scene.load(art::sounds::saunaBarKnockedOff());
    knockOff.vorma = parts.vorma.root;
    return bar;
}

/// A thin volume on the face of the leaf that looks into the workshop.
SceneObject& addKnocker(SceneObject& leaf) {
    const auto& solid = leaf.get<BoxCollider>();
    SceneObject& knocker = leaf.addChild("BomDestroyer");
    knocker.setTag(house::bomDestroyTrigger::knockerTag);
    const Vec3 size{solid.size().x - 0.1f, solid.size().y - 0.3f, 0.06f};
    knocker.add<BoxCollider>(size, solid.centre() + Vec3(0, 0, solid.size().z / 2 + 0.02f)).setTrigger();
    return knocker;
}

/// Dense and slow, it rolls out along the ceiling. The probes light it with the heater's glow.
ParticleStyle steamLook(Scene& scene) {
    return {.texture = scene.load(art::materials::steamPuff().texture),
            .perSecond = 30,
            .lifeSeconds = 9,
            .speed = 1.3f,
            .coneDegrees = 150,
            .birthBox = {1.5f, 1.5f, 0.3f},
            .acceleration = {0, 0.05f, 0},
            .drag = 0.45f,
            .startSize = 0.8f,
            .endSize = 3.6f,
            .startColor = {1, 0.8f, 0.62f, 0.75f},
            .endColor = {0.95f, 0.9f, 0.85f, 0},
            .variation = 0.5f};
}

/// The heater's glow, which flickers a little in the hot air.
ParticleStyle shimmerLook() {
    return {.additive = true,
            .perSecond = 6,
            .lifeSeconds = 2.4f,
            .speed = 0.3f,
            .birthBox = {0.9f, 0.9f, 0.3f},
            .startSize = 2.6f,
            .endSize = 3.6f,
            .startColor = {1, 0.45f, 0.15f, 0.3f},
            .endColor = {1, 0.3f, 0.08f, 0},
            .variation = 0.3f};
}

struct Heater {
    Ref<SceneObject> holder, steam, aglow;
};

Heater addHeat(Scene& scene, const GameParts& parts, SceneObject& lamp) {
    SceneObject& holder = scene.create("BastuSteamHolder", parts.house.cellar.steam);
    SceneObject& steam = holder.addChild("BastuSteam", {Vec3(0), fromEuler({-90, 0, 0})});
    steam.add<ParticleSystem>(steamLook(scene)).emission = false;
    holder.setActive(false);

    SceneObject& aglow = scene.create("HeaterAglow", parts.house.cellar.heater);
    aglow.add<MeshRenderer>(scene.load(heaterAglow()));
    aglow.addChild("Shimmer", {{0, 1.4f, 0.6f}, fromEuler({-90, 0, 0})}).add<ParticleSystem>(shimmerLook());
    aglow.setActive(false);

    SceneObject& hiss = scene.create("SteamHiss", parts.house.cellar.steam);
    auto& source = hiss.add<AudioPlayer>();
    source.clip = scene.load(art::sounds::steamHiss());
    source.loop = true;
    source.carry = {.near = 2.5f, .far = 24};
    auto& look = hiss.add<HeaterLook>();
    look.steam = steam;
    look.aglow = aglow;
    look.lamp = lamp;
    return {holder, steam, aglow};
}

/// All of the sauna but the doorway, where the leaf stands when it is shut: inside, he hides and she is shut in.
SceneObject& addInside(Scene& scene, const GameParts& parts) {
    Bounds box = planOf(RoomId::sauna).bounds();
    box.min += Vec3(0.2f, 0, 0.2f);
    box.max -= Vec3(1, 0.2f, 0.2f);
    SceneObject& inside = scene.create("BastuTrigger", {box.centre()});
    inside.setStatic(true);
    inside.add<BoxCollider>(box.size()).setTrigger();
    inside.add<house::BastuTrigger>().vorma = parts.vorma.root;
    return inside;
}

/// The steam is shown as he comes into the workshop, and hidden as he leaves it for the rest of the cellar.
void addSteamZones(Scene& scene, SceneObject& holder) {
    Bounds workshop = planOf(RoomId::workshop).bounds();
    workshop.min += Vec3(0.3f, 0, 0.3f);
    workshop.max -= Vec3(0.3f, 0, 0.3f);
    addPlayerZone(scene, "TriggerBastuOn", workshop).add<house::TriggerBastuOn>().bastuSteam = holder;
    for (const Way way : {Way::workshopArch, Way::workshopDoorway}) {
        const Opening& doorway = opening(way);
        const RoomId beyond = doorway.from == RoomId::workshop ? doorway.to : doorway.from;
        const Bounds step = Bounds::around({0, 1.5f, 1.3f}, {doorway.size().x + 1, 3, 1.6f})
                                .transformed(doorway.faceIn(beyond).matrix());
        addPlayerZone(scene, "TriggerBastuOff", step).add<house::TriggerBastuOff>().bastuSteam = holder;
    }
}

SceneObject& addHeard(Scene& scene, const GameParts& parts) {
    SceneObject& heard =
        scene.create("NoiceObjectBastu", opening(Way::saunaDoor).faceIn(RoomId::sauna) * Pose{{0, 0, 2}});
    auto& call = heard.add<BarHeard>();
    call.vorma = parts.vorma.root;
    call.marker = parts.noises.marker;
    heard.setActive(false);
    return heard;
}

/// For the tour: the wall outside with the heater off and the bar up, then on and down; and the steam inside.
void addViews(GameParts& parts, const SaunaParts& sauna) {
    Room& workshop = parts.house.building.room(RoomId::workshop);
    Room& inside = parts.house.building.room(RoomId::sauna);
    Scene& scene = workshop.object().scene();
    const auto view = [&](const Room& room, const std::string& name, Vec3 from, Vec3 toward) -> Viewpoint& {
        return scene.create("View", {room.toWorld(from), lookRotation(room.toWorld(toward) - room.toWorld(from))})
            .add<Viewpoint>(name, 70);
    };
    const auto heat = [sauna](Application& app, float seconds) {
        sauna.steamHolder->setActive(true);
        sauna.steam->get<ParticleSystem>().emission = true;
        sauna.heaterSwitch->get<ClipAnimation>().play(bastu::switchOnClip);
        sauna.bar->get<ClipAnimation>().play(bastu::lowerBarClip);
        for (float time = 0; time < seconds; time += 0.02f) app.advance(0.02f);
    };
    view(workshop, "room-workshop-sauna-wall", {6.4f, 2.6f, 3.8f}, {0, 2.4f, 3.9f});
    view(workshop, "room-workshop-sauna-wall-near", {2.5f, 2.5f, 4.3f}, {0, 2, 4.2f});
    view(workshop, "room-workshop-sauna-wall-heated", {2.5f, 2.5f, 4.3f}, {0, 2, 4.2f}).prepare =
        [heat](Application& app) { heat(app, 1.5f); };
    const Ref<SceneObject> leaf = parts.house.doors.at(Way::saunaDoor);
    view(workshop, "room-workshop-sauna-bar-knocked-off", {7.5f, 4.4f, 3.6f}, {2.2f, 0, 3}).prepare =
        [sauna, leaf](Application& app) {
            sauna.bar->get<ClipAnimation>().play(bastu::lowerBarClip);
            for (int frame = 0; frame < 60; ++frame) app.advance(0.02f);
            leaf->get<ClipAnimation>().play(house::motions::innerDoor.openClip);
            for (int frame = 0; frame < 120; ++frame) app.advance(0.02f);
        };
    view(inside, "room-sauna-steam", {7.6f, 2.6f, 6.6f}, {1.4f, 2.2f, 1.5f}).prepare = [heat](Application& app) {
        heat(app, 9);
    };
}

}  // namespace

SaunaParts addSauna(Scene& scene, GameParts& parts) {
    Room& workshop = parts.house.building.room(RoomId::workshop);
    SaunaParts sauna;
    sauna.heaterSwitch = addHeaterSwitch(workshop, parts.house.cellar.heaterSwitch);
    sauna.bar = addBar(workshop, parts.house.cellar.saunaBar * Pose{boltOffWall}, parts);
    sauna.knocker = addKnocker(*parts.house.doors.at(Way::saunaDoor));
    const Heater heat = addHeat(scene, parts, *sauna.heaterSwitch->findDescendant("PilotLamp"));
    sauna.steamHolder = heat.holder;
    sauna.steam = heat.steam;
    sauna.aglow = heat.aglow;
    sauna.inside = addInside(scene, parts);
    addSteamZones(scene, *sauna.steamHolder);
    sauna.heard = addHeard(scene, parts);
    addViews(parts, sauna);

    auto& hands = parts.player.body->get<house::openDoors>();
    hands.bastuSpak = sauna.heaterSwitch;
    hands.bastuSteam = sauna.steam;
    hands.bastuBom = sauna.bar;
    hands.noiceObjectBastu = sauna.heard;
    parts.gameController->get<daycycle::endDay>().bastuSteamHolder = sauna.steamHolder;
    return sauna;
}

}  // namespace scenes
