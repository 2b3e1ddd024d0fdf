/*
 * Builds what beds and coffins have in common. `addHideRig` makes a switched-off rig with a
 * camera, the spot she heads for, a HUD button, and a zone tied to that button. The caller then
 * adds a script to the button and passes it to `wireHideButton`, which fills the shared fields
 * from the player, her and the HUD.
 */
#include "scenes/hiding/hide_rig.h"

#include "platform/render/camera.h"
#include "player/body/look.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace player;

/// She stops four units from her spot, so one that is raised brings her that much nearer.
constexpr float spotHeight = 2.7f;
constexpr Vec3 zoneSize{2.4f, 3, 2.4f};

// The view turns, and the camera sits on a child of it, so that the look script has separate
// objects for body and head.
SceneObject& addView(SceneObject& rig, const GameParts& parts, const HideRigPlan& plan) {
    SceneObject& view = rig.addChild(plan.viewName, {Vec3(0), fromEuler({0, plan.viewYaw, 0})});
    SceneObject& eye = view.addChild("Eye");
    // A short near distance, because the boards of a hiding place are close to the eye and would
    // otherwise be cut away.
    eye.add<Camera>().nearPlane = 0.05f;

    auto& look = view.add<CameraFollowExample>();
    look.RotateJoystick = parts.hud.lookPad;
    look.player = view;
    look.playerHead = eye;
    look.playerActive = parts.player.body;  // It is off meanwhile: he has no room to raise his head.
    look.senseHolder = parts.player.sensitivity;
    return view;
}

}  // namespace

HidingPlace addHideRig(Scene& scene, const GameParts& parts, const HideRigPlan& plan) {
    HidingPlace place;
    place.comeOut = plan.comeOut;
    // The rig is turned back by the yaw that the view gets. With a `viewYaw` of 90 the rig turns
    // -90 and the view +90, so the camera looks just as `plan.eye` does.
    place.rig = scene.create("HidingRig", plan.eye * Pose{Vec3(0), fromEuler({0, -plan.viewYaw, 0})});
    // Switched off before the camera goes in, so that a second active camera does not appear while
    // the scene is built.
    place.rig->setActive(false);
    place.view = addView(*place.rig, parts, plan);
    // If her four units are measured from floor level, a spot 2.7 up leaves about 2.95 along the
    // floor: the root of 16 - 7.29.
    place.herSpot = scene.create("HidingSpot", {plan.edge + axis::up * spotHeight});

    place.button = hud::addButton(*parts.hud.allBedButtons, plan.buttonName, art::Icon::hide, hud::slot::hide, Key::f);
    // The centre is raised by half the height, so the box stands on the floor and reaches 3 up.
    const Bounds beside = Bounds::around(plan.comeOut.position + axis::up * (zoneSize.y / 2), zoneSize);
    addPlayerZone(scene, "HideZone", beside).add<bedTrigger>().button = place.button;
    return place;
}

// Call it once for each button, after the script is added: every call creates another "ComeOut"
// object. The button must already carry an `Image` and a `Button`.
void wireHideButton(HideButton& script, const HidingPlace& place, const GameParts& parts) {
    Scene& scene = script.scene();
    script.player = parts.player.body;
    script.vorma = parts.vorma.root;
    script.soundHolder = parts.player.soundBank;
    script.underBedCam = place.view;
    script.playerPosition = scene.create("ComeOut", standingOn(place.comeOut));

    script.joystick = parts.hud.joystickParent;
    script.crouchButton = parts.hud.crouchButtonParent;
    script.pickupButton = parts.hud.pickUpButton;
    script.openDoorButton = parts.hud.useButton;
    script.mittenRing = parts.hud.centreRing;
    script.dropButtonHolder = parts.hud.dropButtonHolder;
    script.shootButtonHolder = script.shootGunButtonHolder = parts.hud.fireButtonHolder;
    script.sprayButtonHolder = parts.hud.remoteAndSprayButtonParent;

    script.hideTexture = scene.load(art::icon(art::Icon::hide));
    script.UnhideTexture = scene.load(art::icon(art::Icon::comeOut));
    script.button = place.button->get<Image>();
    script.btn1 = place.button->get<Button>();
}

}  // namespace scenes
