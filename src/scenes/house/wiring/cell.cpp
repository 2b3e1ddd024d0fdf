/*
 * Makes the cell's door, bolts, camera, lamp, trigger volumes and noises, and fills in the
 * references by which their scripts reach one another, the player's hands, the antagonist and the
 * day's end. Several scripts hold the same objects, among them the door, the lamp and the two
 * lintel colliders, so a replaced object has to be replaced in each of them. The door begins open,
 * while the doorway trigger, the noises and the sparkles begin switched off. The player's body
 * must already carry PickUp, and the game controller endDay.
 */
#include "scenes/house/wiring/cell.h"

#include "antagonist/zones.h"
#include "art/architecture/door_clips.h"
#include "art/mechanisms/cell.h"
#include "art/sounds/doors.h"
#include "art/sounds/items.h"
#include "daycycle/day_end.h"
#include "house/cell_alarm.h"
#include "house/cell_door.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/house/fittings/leaf.h"

namespace scenes {
namespace {

using namespace common;
using house::prisonDoorOpenClose;

/// It swings out onto the landing, away from whoever is shut in.
constexpr art::clips::Travel swing{.yaw = 100, .seconds = prisonDoorOpenClose::moveSeconds};
// Measured up from the foot of the latch post: the first bolt gets 1.05, the second 2.25.
constexpr float boltHeights[]{1.05f, 2.25f};
/// The cell behind the bars, in the room's coordinates, and the part of it that the camera watches.
const Bounds inside{{4.6f, 0, 0.1f}, {9.9f, 3.4f, 9.9f}};
// Begins 1.2 further in along x than the cell does, so a player who has just come past the bars is
// not in the camera's view yet.
const Bounds watched{{5.8f, 0, 0.3f}, {9.8f, 3, 9.7f}};

/// A few hard white points that wink about a bolt.
const ParticleStyle glint{.additive = true,
                          .perSecond = 9,
                          .lifeSeconds = 0.7f,
                          .speed = 0.02f,
                          .coneDegrees = 360,
                          .birthBox = {0.3f, 0.12f, 0.2f},
                          .startSize = 0.05f,
                          .endSize = 0.22f,
                          .startColor = {1, 0.96f, 0.85f, 1},
                          .endColor = {1, 0.9f, 0.7f, 0},
                          .variation = 0.4f};

// Converts the two corners and nothing else, so it counts on the room's transform keeping min
// below max on each axis.
Bounds inRoom(const Room& room, const Bounds& box) {
    return {room.toWorld(box.min), room.toWorld(box.max)};
}

// The leaf's origin is its hinge edge, half a leaf's width to the negative side of the gap's
// middle. That is why the leaf's box and the trigger are both shifted back by half.x.
SceneObject& addDoor(Scene& scene, const Pose& gap) {
    const Vec3 half = art::cell::leafSize / 2.0f;
    const Bounds leafBox = Bounds::around({half.x, half.y, 0}, art::cell::leafSize);
    SceneObject& door = addLeaf(scene, "prisonDoor", gap * Pose{{-half.x, 0, 0}}, art::cell::cellDoor(), {&leafBox, 1});
    // While it is kinematic, the clips move the leaf, and neither gravity nor a collision does.
    door.add<PhysicsBody>().setKinematic(true);
    // As wide as the leaf and 3 high from its foot, it reaches 1.6 to either side of the shut
    // door. It is fixed to the leaf, so it swings along with it.
    door.add<BoxCollider>(Vec3(art::cell::leafSize.x, 3, 3.2f), Vec3(half.x, 1.5f, 0)).setTrigger();
    auto& clips = door.get<ClipAnimation>();
    // Opening and closing share one Travel, so they cover the same 100 degrees in the same time,
    // and the time comes from the script that plays them. Give both clips the same value if it
    // changes.
    clips.addClip(std::string(prisonDoorOpenClose::openClip), scene.load(art::clips::opening(swing)));
    clips.addClip(std::string(prisonDoorOpenClose::closeClip), scene.load(art::clips::closing(swing)));
    clips.addClip("prisondoorLocked", scene.load(art::clips::rattling(swing.yaw)));
    // It starts open, as the watcher takes it to be.
    clips.sample(prisonDoorOpenClose::openClip, clips.length(prisonDoorOpenClose::openClip));
    // Gets its sounds here and the rest of its references in addCell, once the bolts, the lamp and
    // the triggers exist.
    auto& watcher = door.add<prisonDoorOpenClose>();
    watcher.doorOpen = scene.load(art::sounds::doorOpen(art::sounds::DoorVoice::steel));
    watcher.doorClose = scene.load(art::sounds::cellDoorSlam());
    return door;
}

/// On the latch post, reaching through the bars so that it can be drawn from either side.
SceneObject& addBolt(SceneObject& root, const Pose& post, int number, float height) {
    // Ends the names of both the bolt and its sparkle: 1 gives "Sprint1" and "Sparkle1".
    const std::string digit = std::to_string(number);
    Scene& scene = root.scene();
    SceneObject& bolt = scene.create("Sprint" + digit, post * Pose{{0, height, 0}});
    bolt.setLayer(layers::item);
    bolt.add<MeshRenderer>(scene.load(art::cell::boltBody()));
    bolt.add<BoxCollider>(Vec3(0.46f, 0.18f, 0.5f), Vec3(0.16f, 0, 0));
    bolt.add<PhysicsBody>().setKinematic(true);
    SceneObject& bar = bolt.addChild(art::cell::boltBar);
    bar.add<MeshRenderer>(scene.load(art::cell::boltRod()));
    auto& clips = bolt.add<ClipAnimation>();
    clips.addClip("sprintAnim", scene.load(art::cell::boltDrawn()));
    auto& voice = bolt.add<AudioPlayer>();
    voice.clip = scene.load(art::sounds::boltDrawn());
    // The clip's own event starts the sound, so it keeps time with the rod whoever plays the clip.
    clips.onEvent(std::string(art::cell::boltGrates), [voice = Ref(voice)] { voice->play(); });

    // A child of the cell's root and not of the bolt, so it stays where it is if the bolt moves.
    SceneObject& sparkle = root.addChild("Sparkle" + digit, bolt.pose() * Pose{{0.1f, 0, 0.1f}});
    sparkle.add<ParticleSystem>(glint);
    sparkle.setActive(false);
    bolt.add<house::sprintScript>().sparcle1 = sparkle;
    return bolt;
}

// Puts the whole and the smashed camera at the same pose with one of them switched on, and gives
// both to the hands, so that the swap is a matter of switching one off and the other on. The tag,
// the layer and the box belong to the whole one.
SceneObject& addCamera(SceneObject& root, const Pose& wall, player::PickUp& hands) {
    Scene& scene = root.scene();
    SceneObject& camera = root.addChild("Kamera", wall);
    camera.add<MeshRenderer>(scene.load(art::cell::securityCamera()));
    camera.setTag("camera");
    camera.setLayer(layers::seenOnly);
    camera.add<BoxCollider>(Vec3(0.4f, 0.5f, 0.8f), Vec3(0, -0.15f, 0.5f));
    SceneObject& broken = root.addChild("KameraBroken", wall);
    broken.add<MeshRenderer>(scene.load(art::cell::smashedCamera()));
    broken.setActive(false);
    hands.kamera = camera;
    hands.kameraBroken = broken;
    return camera;
}

SceneObject& addLamp(SceneObject& root, const Pose& wall) {
    Scene& scene = root.scene();
    SceneObject& lamp = root.addChild("Kameralampa", wall);
    lamp.add<MeshRenderer>(scene.load(art::cell::alarmLamp()));
    // Has no clip of its own: the beep is given to camLampBlink instead.
    lamp.add<AudioPlayer>();
    auto& blink = lamp.add<house::camLampBlink>();
    blink.red = scene.load(art::cell::alarmDome(true));
    blink.grey = scene.load(art::cell::alarmDome(false));
    blink.pipljud = scene.load(art::sounds::alarmBeep());
    return lamp;
}

/// Four calls to her from the cell, 15 s apart; the first also rings the alarm bell until she has come.
SceneObject& addNoises(SceneObject& root, const Bounds& cell, const NoiseParts& noises, house::cameraSeeTrigger& trap) {
    SceneObject& all = root.addChild("AlarmNoises");
    // Pointers to the trap's own fields, so that the loop can fill them in order: "AlarmNoise1"
    // goes into noiceObject1, and so on up to 4.
    Ref<SceneObject>* const calls[]{&trap.noiceObject1, &trap.noiceObject2, &trap.noiceObject3, &trap.noiceObject4};
    for (int number = 1; Ref<SceneObject> * call : calls) {
        SceneObject& noise = all.addChild("AlarmNoise" + std::to_string(number++), {cell.centre()});
        addNoiseZone(noise, noises, cell.size());
        noise.setActive(false);
        *call = noise;
    }
    // Has to follow the loop, which is what fills noiceObject1. The bell sits on that noise, so it
    // starts when the noise is switched on and stops when it is switched off.
    auto& bell = trap.noiceObject1->add<AudioPlayer>();
    bell.clip = root.scene().load(art::sounds::cameraAlarm());
    bell.loop = bell.playWhenSwitchedOn = true;
    return all;
}

// Viewpoints on the cell in its various states. Each prepare step takes its own copy of the rig,
// because it runs after this function has returned, when a reference to the caller's rig would no
// longer be valid.
void addViews(const Room& cell, const Pose& gap, const CellParts& rig) {
    Scene& scene = rig.door->scene();
    const auto view = [&](const std::string& name, Vec3 from, Vec3 toward) -> Viewpoint& {
        return scene.create("View", {cell.toWorld(from), lookRotation(cell.toWorld(toward) - cell.toWorld(from))})
            .add<Viewpoint>(name, 70);
    };
    // Advances in small steps rather than one jump, so that scripts and clip events get their
    // turns on the way: 1.5 s takes about 75 steps.
    const auto run = [](Application& app, float seconds) {
        for (float time = 0; time < seconds; time += 0.02f) app.advance(0.02f);
    };
    view("room-cell-door-open", {1.2f, 2.4f, 2.6f}, {5.2f, 1.6f, 7});
    view("room-cell-camera", {7.4f, 2.6f, 7.6f}, {5.9f, 4, 9.9f});
    // The same eye and target as the view before it, so the two pictures differ by the camera
    // alone.
    view("room-cell-camera-smashed", {7.4f, 2.6f, 7.6f}, {5.9f, 4, 9.9f}).prepare = [rig](Application&) {
        rig.camera->setActive(false);
        rig.brokenCamera->setActive(true);
    };
    // Plays the closing clip and starts the blinking directly, without a player having to walk
    // into the trap.
    view("room-cell-door-shut", {2.2f, 2.3f, 5.2f}, {4.6f, 1.8f, 7.4f}).prepare = [rig, run](Application& app) {
        rig.door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
        rig.lamp->get<house::camLampBlink>().startBlink = true;
        run(app, 1.75f);
    };
    // From inside, at the latch post.
    const Vec3 bolts = (rig.bolt1->position() + rig.bolt2->position()) / 2.0f, eye = gap.apply({0.1f, 2.2f, 1.9f});
    // Aims midway between the two bolts, so that both are in the picture.
    const auto boltsView = [&](const std::string& name) -> Viewpoint& {
        return scene.create("View", {eye, lookRotation(bolts - eye)}).add<Viewpoint>(name, 60);
    };
    boltsView("room-cell-bolts").prepare = [rig, run](Application& app) {
        rig.door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
        run(app, 32);
    };
    boltsView("room-cell-bolt-drawn").prepare = [rig, run](Application& app) {
        rig.door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
        // Lets the door swing to before the bolt is drawn.
        run(app, 1.5f);
        rig.bolt1->get<ClipAnimation>().play("sprintAnim");
        run(app, 1.3f);
    };
    view("room-cell-door-fallen", {1.6f, 2.6f, 3.6f}, {5.2f, 0.4f, 7.4f}).prepare = [rig, run](Application& app) {
        rig.door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
        run(app, 1.5f);
        auto& watcher = rig.door->get<prisonDoorOpenClose>();
        // Sets both of the watcher's flags by hand and plays both bolts' clips, in place of the
        // player's hands. The 4.5 s after that are for the watcher to act on them.
        watcher.sprint1Bort = watcher.sprint2Bort = true;
        for (const auto& bolt : {rig.bolt1, rig.bolt2}) bolt->get<ClipAnimation>().play("sprintAnim");
        run(app, 4.5f);
    };
}

}  // namespace

CellParts addCell(Scene& scene, GameParts& parts) {
    const AtticParts& attic = parts.house.attic;
    const Room& room = parts.house.building.room(RoomId::cell);
    const Bounds cell = inRoom(room, inside);
    auto& hands = parts.player.body->get<player::PickUp>();
    // Made without a pose, so the world poses given to its children serve as their local ones. A
    // pose here would shift the camera, the lamp, the triggers and the sparkles.
    SceneObject& root = scene.create("Cell");

    CellParts rig;
    rig.door = addDoor(scene, attic.cellDoor);
    // On the side away from the hinge, 0.02 past the leaf's free edge.
    const Pose post = attic.cellDoor * Pose{{art::cell::leafSize.x / 2 + 0.02f, 0, 0}};
    rig.bolt1 = addBolt(root, post, 1, boltHeights[0]);
    rig.bolt2 = addBolt(root, post, 2, boltHeights[1]);
    rig.camera = addCamera(root, attic.cellCamera, hands);
    // addCamera returns the whole camera and leaves the smashed one with the hands, so this line
    // has to come after it.
    rig.brokenCamera = hands.kameraBroken;
    rig.lamp = addLamp(root, attic.alarmLamp);

    // The bars stop bodies and rays as the room built them. Over the door, the trap's undoing hands the lintel from
    // the extra collider to the bars' own, which is all that the scripts switch.
    const Pose lintel = attic.cellDoor * Pose{{0, 4.3f, 0}};
    const Vec3 lintelSize{2.6f, 0.3f, 0.2f};
    SceneObject& galler = root.addChild("Galler", lintel);
    // Same place and size as the extra collider below, but disabled, so that the lintel is solid
    // through one of the two and keeps its shape when they change over.
    galler.add<BoxCollider>(lintelSize).setEnabled(false);
    SceneObject& extra = root.addChild("GallerColliders", lintel);
    extra.add<BoxCollider>(lintelSize);

    const Bounds view = inRoom(room, watched);
    rig.seen = root.addChild("CameraSeeTrigger", {view.centre()});
    rig.seen->add<BoxCollider>(view.size()).setTrigger();
    auto& trap = rig.seen->add<house::cameraSeeTrigger>();
    rig.noises = addNoises(root, cell, parts.noises, trap);
    // Centred 1.6 out from the door and 1.6 deep, so it covers the landing from 0.8 to 2.4 away,
    // and from the floor up to 3.
    rig.doorway = root.addChild("PrisonDoorTrigger", attic.cellDoor * Pose{{0, 1.5f, -1.6f}});
    rig.doorway->add<BoxCollider>(Vec3(2.4f, 3, 1.6f)).setTrigger();
    rig.doorway->setActive(false);
    auto& gloat = rig.doorway->add<antagonist::vormaClosePrisondoor>();
    gloat.vorma = parts.vorma.root;
    gloat.noiceObjects = rig.noises;
    gloat.camSound = rig.lamp;

    trap.Vorma = parts.vorma.root;
    trap.player = parts.player.body;
    trap.doorTrigger = rig.doorway;
    trap.cameraAlarm = rig.lamp;
    trap.prisonDoor = rig.door;

    auto& watcher = rig.door->get<prisonDoorOpenClose>();
    watcher.sprint1 = rig.bolt1;
    watcher.sprint2 = rig.bolt2;
    // addBolt left each sparkle in its bolt's sparcle1, so the second bolt's sparcle1 becomes the
    // watcher's sparcle2.
    watcher.sparcle1 = rig.bolt1->get<house::sprintScript>().sparcle1;
    watcher.sparcle2 = rig.bolt2->get<house::sprintScript>().sparcle1;
    watcher.galler = galler;
    watcher.gallerColliders = extra;
    watcher.doorTrigger = rig.doorway;
    watcher.camSeeTrigger = rig.seen;
    watcher.camSound = rig.lamp;
    watcher.vorma = parts.vorma.root;

    hands.kameraSeeTrigger = rig.seen;
    hands.galler = galler;
    hands.gallerColliders = extra;
    hands.prisonDoor = rig.door;

    auto& end = parts.gameController->get<daycycle::endDay>();
    end.cameraSee = rig.seen;
    end.prisonDoorTrigger = rig.doorway;
    end.prisonDoor = rig.door;
    end.prisonGaller = galler;
    end.prisonGallerColliders = extra;

    // Comes last because the viewpoints copy the rig: a field filled in after this would be empty
    // in their copies.
    addViews(room, attic.cellDoor, rig);
    return rig;
}

}  // namespace scenes
