/*
 * Assembles Vorma from an empty root and later ties her to the player and his controls. buildVorma
 * makes the root, body and figure first, because the helpers that follow hang rays, colliders, the
 * eye and the sounds on those objects and put what they make into her brain. What sits under the
 * bones goes on and off with them, while the two music holders stand apart in the scene. The brain
 * is left disabled, and its links to the player stay empty until wireVorma has run, which needs
 * the finished parts of both.
 */
#include "scenes/antagonist/vorma_rig.h"

#include "antagonist/brain/gait.h"
#include "antagonist/sight.h"
#include "antagonist/voice.h"
#include "art/figures/blind_mark.h"
#include "art/figures/vorma_clips.h"
#include "art/sounds/music.h"
#include "art/sounds/vorma.h"
#include "daycycle/sound/music.h"
#include "platform/render/mesh_renderer.h"
#include "player/body/controller.h"
#include "scenes/figures/figures.h"

namespace scenes {
namespace {

using namespace antagonist;

constexpr float height = 3.1f;
/// As far as it can be without her feeling the player through a wall.
constexpr float closeRadius = 1.05f;

/// Her steps carry two storeys and more; her breath tells that she is just round the corner.
constexpr Carry stepsCarry{.near = 5, .far = 48}, voiceCarry{.near = 6, .far = 60}, breathCarry{.near = 2, .far = 13};

// The capsule is lifted by half its height, so it stands on the object's origin: for 3.1 its
// centre is at 1.55. It is left solid; callers that want a zone make it a trigger themselves.
Collider& addColumn(SceneObject& object, float radius) {
    return object.add<CapsuleCollider>(radius, height, axis::up * (height / 2));
}

// It has the radius of the root's own trigger but hangs on the parent given, so it disappears when
// that parent is switched off.
SceneObject& addCloseZone(SceneObject& parent, std::string_view name) {
    SceneObject& zone = parent.addChild(name);
    zone.setLayer(layers::meetsPlayerOnly);
    addColumn(zone, closeRadius).setTrigger();
    return zone;
}

void addLegs(const VormaParts& parts) {
    auto& agent = parts.root->add<NavAgent>();
    agent.acceleration = 14;
    // She turns as a body turns, and in a chase slows to a walk on a sharp corner to take it.
    agent.angularSpeed = 270;
    agent.cornerSpeed = 2;
    agent.stoppingDistance = 1;

    // Both rays start inside her body's collider, and so pass through it.
    parts.brain->doorRay = parts.root->addChild("DoorFeeler", {{0, 2, -0.3f}});
    parts.brain->checkGround = parts.root->addChild("GroundFeeler", {{0, 1, 0}});
    // Behind her, clear of her body, and above a stair that rises behind her.
    parts.brain->bearTrapSP = parts.root->addChild("TrapSpot", {{0, 1.0f, -1.1f}});
}

// This column is not made a trigger, unlike the others here, so it is the one that blocks. It
// carries the same tag as the root but a layer of its own, and as a child of the bones it is gone
// whenever they are off.
void addBulk(SceneObject& bones) {
    SceneObject& bulk = bones.addChild("VormaCollider");
    bulk.setTag(tags::vorma);
    bulk.setLayer(layers::vormaBody);
    addColumn(bulk, bodyRadius);
}

/// The eye stays within her own width, where her stooping head does not: it never peers through a wall.
SceneObject& addSight(const VormaParts& parts) {
    SceneObject& eye = parts.bones->addChild(names::vormaEyes, {{0, 2.8f, 0.35f}, fromEuler({10, 0, 0})});
    auto& view = eye.add<Camera>();
    view.projectsOnly = true;
    view.fieldOfView = 100;
    // `target` and `playerCrouch` are still empty after this; wireVorma fills them in.
    auto& sight = eye.add<EnemyEye>();
    sight.myTransform = eye;
    sight.vorma = parts.root;

    // This zone stays on from the start, unlike the equally large BlindSensor that buildVorma adds
    // and switches off.
    addCloseZone(*parts.bones, "SeePlayerZone").add<vormaSeePlayerTrigger>().vorma = parts.root;
    return eye;
}

void addFootsteps(Scene& scene, SceneObject& bones) {
    bones.add<AudioPlayer>().carry = stepsCarry;
    auto& feet = bones.add<VormaFootstep>();
    feet.footstepVorma = scene.load(art::sounds::vormaSteps());
    feet.footstepGrusVorma = scene.load(art::sounds::vormaStepsOnGravel());
    // The steps are set off by the clip's own footfall event, so they keep time with whatever gait
    // is playing. This needs the ClipAnimation that is already on the bones, so the figure must
    // have been added before. A Ref is captured, not the local reference.
    bones.get<ClipAnimation>().onEvent(std::string(art::figures::footfallEvent), [feet = Ref(feet)] { feet->step(); });
}

SceneObject& addVoice(Scene& scene, const VormaParts& parts) {
    SceneObject& mouth = parts.bones->addChild("VormaSounds", {{0, 2.7f, 0.3f}});
    mouth.add<AudioPlayer>().carry = voiceCarry;
    auto& voice = mouth.add<VormaSounds>();
    // This assignment replaces the whole list, so it must come before the mutters and the humming
    // are appended to it.
    voice.Vlaugh = scene.load(art::sounds::vormaLaughs());
    for (const SoundRecipe& mutter : art::sounds::vormaMutters()) voice.Vlaugh.push_back(scene.load(mutter));
    voice.Vlaugh.push_back(scene.load(art::sounds::vormaHumming()));
    voice.skratt = scene.load(art::sounds::vormaCackle());

    auto& cries = mouth.add<VormaCries>();
    // The brain must already be in `parts` here, or the cries would be left without one.
    cries.brain = parts.brain;
    cries.sighting = scene.load(art::sounds::vormaSeesPlayer());
    cries.striking = scene.load(art::sounds::vormaStrikes());
    cries.hurt = scene.load(art::sounds::vormaHurt());

    // The breath has a player of its own because it loops and carries far less than her voice: 13
    // at most against 60. Starting when switched on, it comes back by itself after her bones have
    // been off.
    auto& breath = mouth.addChild("Breath").add<AudioPlayer>();
    breath.clip = scene.load(art::sounds::vormaBreath());
    breath.loop = breath.playWhenSwitchedOn = true;
    breath.carry = breathCarry;
    breath.setVolume(0.55f);
    return mouth;
}

SceneObject& addBlindMark(Scene& scene, SceneObject& bones) {
    // Height 3.1 + 0.45 puts the mark at 3.55, clear above the top of her column.
    SceneObject& mark = bones.addChild("BlindMark", {{0, height + 0.45f, 0.2f}});
    mark.add<MeshRenderer>(scene.load(art::figures::blindMark()));
    mark.setActive(false);
    return mark;
}

// The two tracks differ only in the component that governs their volume, hence the template
// parameter. The source loops from volume 0, so nothing is heard until something raises it.
template <class Fader>
SceneObject& addMusic(Scene& scene, std::string_view name, const SoundRecipe& track) {
    SceneObject& holder = scene.create(name);
    auto& source = holder.add<AudioPlayer>();
    source.clip = scene.load(track);
    source.loop = true;
    source.carry.placed = false;
    source.setVolume(0);
    holder.add<Fader>();
    return holder;
}

}  // namespace

VormaParts buildVorma(Scene& scene, const Pose& floor) {
    VormaParts parts;
    parts.root = scene.create(names::vorma, floor);
    parts.root->setTag(tags::vorma);
    parts.root->setLayer(layers::meetsPlayerOnly);
    addColumn(*parts.root, closeRadius).setTrigger();
    parts.body = parts.root->addChild("VormaBody");
    const Figure figure = addVorma(*parts.body);
    parts.skin = figure.skin;
    parts.bones = figure.bones;
    parts.bones->get<ClipAnimation>().playWhenSwitchedOn(std::string(clip::idle));

    // The brain is added before the helpers run, because addLegs, addVoice and the lines after
    // them write to it or hand it on.
    auto& brain = parts.root->add<EnemyAIVorma>();
    parts.brain = brain;
    brain.setEnabled(false);
    brain.speed = 6;
    brain.attackDistance = 4;
    brain.playerCaughtLastTime = true;
    brain.bastuTimer = 15;
    brain.bastuDoorTimer = 20;
    brain.vormaDisaper = parts.body;
    brain.animationHolder = parts.bones;
    brain.vormaEyeColor = figure.eyes;

    addLegs(parts);
    addBulk(*parts.bones);
    addFootsteps(scene, *parts.bones);
    brain.vormaEye = parts.eye = addSight(parts);
    brain.vormaSounds = addVoice(scene, parts);
    brain.vormaLock = addBlindMark(scene, *parts.bones);
    // The brain and `parts` get the same zone, so that other scripts can reach it without going
    // through her brain.
    brain.vormaCloseTrigger = parts.blindSensor = addCloseZone(*parts.bones, "BlindSensor");
    parts.blindSensor->setActive(false);

    brain.teddyMusicHolder = parts.teddyMusic =
        addMusic<daycycle::fadeUpDownTeddyMusic>(scene, "TeddyMusic", art::sounds::teddyMusic());
    brain.VormaHuntMusicHolder = parts.huntMusic =
        addMusic<daycycle::fadeUpDownVormaHunt>(scene, "VormaHuntMusic", art::sounds::huntMusic());
    return parts;
}

// Call this once both rigs exist: the eye must already carry its EnemyEye and the player's body
// its FPSControllerNEW. The crouch button goes to both the brain and the eye, so a change of
// button must reach both.
void wireVorma(const VormaParts& vorma, const PlayerParts& player, const HudParts& hud, SceneObject& gameController) {
    EnemyAIVorma& brain = *vorma.brain;
    brain.gameController = gameController;
    brain.Player = player.body;
    brain.playerSounds = player.soundBank;
    brain.playerHukaKnapp = hud.crouchButton;
    brain.playerHukaKnappParent = hud.crouchButtonParent;
    brain.allBedButtons = hud.allBedButtons;

    auto& sight = vorma.eye->get<EnemyEye>();
    sight.target = player.body;
    sight.playerCrouch = hud.crouchButton;

    player.body->get<player::FPSControllerNEW>().vorma = vorma.root;
}

}  // namespace scenes
