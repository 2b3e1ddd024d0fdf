/*
 * Builds the on-screen controls under one root object and hands back references to them in a
 * HudParts. buildHud makes the outer groups first, because the stick and button helpers hang their
 * children on them through the same struct. The screen's viewpoint is added last, since it takes a
 * copy of the parts and must find them filled in.
 */
#include "scenes/hud/hud.h"

#include "art/interface/theme.h"
#include "common/tags.h"
#include "platform/render/viewpoint.h"
#include "platform/ui/interface.h"
#include "scenes/days/day_cycle.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace platform;
using art::Icon;

void addStick(Scene& scene, HudParts& parts) {
    parts.joystickParent = parts.stickGroup->addChild(common::names::joystickParent);
    parts.stickRing =
        parts.joystickParent->addChild("JoystickRing").add<ScreenTexture>(scene.load(art::icon(Icon::stickRing)));

    SceneObject& knob = parts.joystickParent->addChild("Joystick");
    parts.stickKnob = knob.add<ScreenTexture>(scene.load(art::icon(Icon::stickKnob)));
    knob.add<StickKeys>();
    // The script sits on the knob and gets the ring by reference, since the ring is the knob's
    // sibling and not its child.
    parts.stick = knob.add<player::Joystick>();
    parts.stick->joystickRing = parts.stickRing;
    parts.stick->deadZone = Vec2(0.08f);
}

void addButtons(HudParts& parts) {
    parts.crouchButtonParent = parts.crouchGroup->addChild(common::names::crouchButtonParent);
    parts.crouchButton =
        hud::addButton(*parts.crouchButtonParent, common::names::crouchButton, Icon::stand, hud::slot::crouch, Key::c);
    // addButton leaves what it makes switched off, so a part that shows from the start has to be
    // switched on by hand.
    parts.crouchButton->setActive(true);
    parts.allBedButtons = parts.bedGroup->addChild(common::names::allBedButtons);
    parts.dropButtonHolder = parts.actionGroup->addChild("DropButtonHolder");
    parts.fireButtonHolder = parts.actionGroup->addChild("FireButtonHolder");
    // Hangs on the root and not on the action group, so switching that group off leaves this one
    // as it was.
    parts.remoteAndSprayButtonParent = parts.root->addChild("RemoteAndSprayButtonParent");
    parts.pickUpButtonHolder = parts.actionGroup->addChild("PickUpButtonHolder");
    parts.useButtonHolder = parts.actionGroup->addChild("UseButtonHolder");
    parts.pickUpButton =
        hud::addButton(*parts.pickUpButtonHolder, "PickUpButton", Icon::pickUp, hud::slot::pickUp, Key::e);
    parts.useButton = hud::addButton(*parts.useButtonHolder, "UseButton", Icon::use, hud::slot::use, Key::e);
    // On the root as well, so that none of the groups can hide it. Escape is also the key of the
    // Resume button in the pause panel.
    parts.optionsButton = hud::addButton(*parts.root, "OptionsButton", Icon::options, hud::slot::options, Key::escape);
}

void addView(const HudParts& parts) {
    auto& view = parts.root->add<Viewpoint>("screen-hud");
    view.showsInterface = view.usesGameCamera = true;
    // Captures a copy, because `parts` refers to a local of buildHud that may be gone by the time
    // the view is prepared.
    view.prepare = [parts](Application& app) {
        sitThroughFirstMorning(app);
        // Switched on after the morning has run, so that nothing during it can hide them again.
        for (const auto& part : {parts.pickUpButton, parts.useButton, parts.centreRing}) part->setActive(true);
    };
}

}  // namespace

HudParts buildHud(Scene& scene) {
    scene.app().ui().setTheme(art::interfaceTheme(scene.app().assets()));
    HudParts parts;
    SceneObject& root = scene.create("Hud");
    // addButtons and addView reach the root through this field, so it has to be set before they
    // run.
    parts.root = root;
    parts.lookPad = root.addChild("LookPad").add<LookPad>();

    parts.stickGroup = root.addChild("StickGroup");
    parts.crouchGroup = root.addChild("CrouchGroup");
    parts.bedGroup = root.addChild("BedGroup");
    parts.carGroup = root.addChild("CarGroup");
    parts.actionGroup = root.addChild("ActionGroup");
    addStick(scene, parts);
    addButtons(parts);

    parts.crosshair = hud::addPicture(root, "Crosshair", Icon::crosshair, {.size = {10, 10}});
    parts.crosshair->setActive(true);
    parts.centreRing = hud::addPicture(root, "CentreRing", Icon::centreRing, {.size = {40, 40}});
    parts.texts = root.addChild("Texts");
    addView(parts);
    return parts;
}

}  // namespace scenes
