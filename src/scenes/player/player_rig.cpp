/*
 * Builds the player as one object tree and ties its scripts to each other and to the HUD. The rest
 * of the game gets at the result through the references in PlayerParts. Control runs through
 * buildPlayer, which makes the objects first and only then calls the helpers, because those read
 * the references out of PlayerParts. Body, head and camera form one chain; the hand hangs from the
 * body beside it. The sound bank and the sensitivity holder stand apart from that tree.
 */
#include "scenes/player/player_rig.h"

#include "art/clips/head.h"
#include "art/clips/waking.h"
#include "art/interface/icons.h"
#include "art/sounds/body.h"
#include "daycycle/capture.h"
#include "platform/render/camera.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/body/falling.h"
#include "player/body/footsteps.h"
#include "player/body/look.h"
#include "scenes/player/sound_bank.h"

namespace scenes {
namespace {

using namespace player;

constexpr float bodyRadius = 0.5f;
constexpr float footstepVolume = 0.55f;

/// His own sounds are heard the same wherever he turns.
AudioPlayer& addOwnVoice(SceneObject& object, float volume) {
    auto& source = object.add<AudioPlayer>();
    source.carry.placed = false;
    source.setVolume(volume);
    return source;
}

void addFootsteps(Scene& scene, SceneObject& camera) {
    addOwnVoice(camera, footstepVolume);
    auto& footsteps = camera.add<Footsteps>();
    footsteps.footstepConcrete = scene.load(art::sounds::stepsOnBoards());
    footsteps.footstepConcreteSticky = scene.load(art::sounds::stepsSticky());
    footsteps.footstepGrus = scene.load(art::sounds::stepsOnGravel());
    footsteps.footstepWater = scene.load(art::sounds::stepsInWater());
    // Footsteps and the clips sit on the same object, so the camera is its own head-bob holder.
    footsteps.headBob = camera;

    using art::clips::headBob, art::clips::Limp;
    auto& clips = camera.add<ClipAnimation>();
    // The two flags choose a name and the limp chooses the motion: neither flag gives no limp, the
    // first a slight one, the second a bad one. Names come from headBobClip rather than literals,
    // so a player of clips that asks the same function finds them.
    clips.addClip(std::string(headBobClip(false, false)), scene.load(headBob(Limp::none)));
    clips.addClip(std::string(headBobClip(true, false)), scene.load(headBob(Limp::slight)));
    clips.addClip(std::string(headBobClip(false, true)), scene.load(headBob(Limp::bad)));
    clips.addClip(std::string(hurtClip), scene.load(art::clips::hurtShake()));
    clips.addClip(std::string(daycycle::deathClip), scene.load(art::clips::collapse()));
    // The clip's own footfall event makes the step sound, which keeps steps in time with the bob.
    // The handler outlives this function, so it holds a Ref of its own.
    clips.onEvent(std::string(art::clips::footfall), [feet = Ref(footsteps)] { feet->step(); });
}

void addLook(const PlayerParts& parts, const HudParts& hud) {
    auto& look = parts.camera->add<CameraFollowExample>();
    look.RotateJoystick = hud.lookPad;
    look.player = look.playerActive = parts.body;
    look.playerHead = parts.head;
    look.senseHolder = parts.sensitivity;

    auto& sway = parts.hand->add<handObjectMoves>();
    // The hand is no child of the camera and would not tilt with the look by itself; this script
    // makes it follow.
    sway.goFollow = parts.camera;
    sway.speed = 22;
}

SceneObject& addFallWind(Scene& scene, SceneObject& body) {
    // The wind needs an object of its own because the body gets a separate sound source for other
    // sounds. It loops from volume 0, so it is silent at first.
    SceneObject& wind = body.addChild("FallWind");
    addOwnVoice(wind, 0).loop = true;
    wind.add<playerFallingSound>().fallWindSound = scene.load(art::sounds::fallWind());
    return wind;
}

void addController(Scene& scene, const PlayerParts& parts, const HudParts& hud) {
    SceneObject& body = *parts.body;
    body.add<CharacterMover>(standing.height, bodyRadius);
    auto& controller = body.add<FPSControllerNEW>();
    controller.moveTouchPad = hud.stick;
    controller.cameraPivot = parts.head;
    controller.setSpeeds(standing.speeds);
    controller.rotationSpeed = Vec2(0);  // The look pad alone turns the view, however the device is held.
    // At this point the camera has neither Footsteps nor ClipAnimation: addFootsteps adds both
    // later. Only the reference is stored here.
    controller.footstepScriptHolder = controller.headBobAnimHolder = parts.camera;
    controller.soundHolder = parts.soundBank;
    controller.FallsoundHolder = addFallWind(scene, body);
    controller.Player = body;
    controller.checkGround = body.addChild("CheckGround", {{0, -0.6f, 0}});
    hud.stick->footstepScriptHolder = parts.camera;

    body.add<pushRigidbody>();
    body.add<playerResetFloor>().player = body;
    body.add<daycycle::playerCaught>();
    addOwnVoice(body, 1);
}

void addCrouching(Scene& scene, const PlayerParts& parts, SceneObject& button) {
    auto& crawl = button.add<playerCrawl>();
    crawl.player = parts.body;
    crawl.playerHead = parts.head;
    crawl.soundHolder = parts.soundBank;
    crawl.standTexture = scene.load(art::icon(art::Icon::stand));
    crawl.crouchTexture = scene.load(art::icon(art::Icon::crouch));
    crawl.button = button.get<Image>();
    crawl.btn1 = button.get<Button>();
}

/// There is one for the application's life: it outlives the scene, and a later visit finds the first one's.
SceneObject& sensitivityHolder(Scene& scene) {
    if (const auto kept = scene.all<saveSensitivityData>(true); !kept.empty()) return kept.front()->self();
    SceneObject& holder = scene.create("Sensitivity");
    holder.add<saveSensitivityData>();
    return holder;
}

}  // namespace

Pose standingOn(const Pose& floor) {
    // The body's origin is half the standing height above its feet, and the mover's skin is added
    // on top. A height of 2 and a skin of 0.08, say, would put it 1.08 above the floor. The
    // rotation passes through unchanged.
    return {floor.position + axis::up * (standing.height / 2 + CharacterMover::skin), floor.rotation};
}

PlayerParts buildPlayer(Scene& scene, const HudParts& hud, const Pose& floor) {
    PlayerParts parts;
    parts.soundBank = buildSoundBank(scene);
    parts.sensitivity = sensitivityHolder(scene);

    parts.body = scene.create(names::player, standingOn(floor));
    parts.body->setTag(tags::player);
    parts.head = parts.body->addChild(names::playerHead, {standing.head});
    parts.camera = parts.head->addChild(names::mainCamera, {art::clips::eyeOverHead});
    parts.camera->add<Camera>();
    parts.useRay = parts.camera->addChild("DoorRay");
    parts.seeRay = parts.camera->addChild("SeeRay");
    // Adds up the head's and the camera's offsets, so the hand starts at the eye although it hangs
    // from the body.
    parts.hand = parts.body->addChild("Hand", {standing.head + art::clips::eyeOverHead});

    addController(scene, parts, hud);
    addFootsteps(scene, *parts.camera);
    addLook(parts, hud);
    addCrouching(scene, parts, *hud.crouchButton);
    // Comes after the helpers so that the children they add, FallWind and CheckGround, get the
    // layer too.
    for (SceneObject* part : parts.body->tree()) part->setLayer(layers::player);
    return parts;
}

}  // namespace scenes
