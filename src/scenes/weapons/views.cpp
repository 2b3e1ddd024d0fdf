/*
 * Registers staged pictures of the weapons. Each one is a Viewpoint with a prepare callback that
 * brings the game to a known state, uses the weapon and lets time run to the moment to be shown.
 * Stage::set comes first in each callback, and putHer, where used, must follow it, because set
 * sends her to a waypoint. The callbacks copy the Stage and with it the GameParts, so they still
 * work after addWeaponViews has returned.
 */
#include "daycycle/sound/sound_bank.h"
#include "platform/physics/physics_body.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "player/weapons/crossbow.h"
#include "player/weapons/pepper_spray.h"
#include "player/weapons/shotgun.h"
#include "scenes/days/day_cycle.h"
#include "scenes/game_scene.h"
#include "scenes/weapons/weapons.h"

namespace scenes {
namespace {

using namespace player;

/// The morning is over, he holds `item` at the south end of the hall, looking down its length, and she is up in the
/// loft. What he sees is from `ahead` on that line.
struct Stage {
    GameParts parts;

    Vec3 spot() const {
        // Halfway across the hall at floor level, 2.5 in from its low z end. A hall from x = 2 to
        // x = 6 would give x = 4.
        const Bounds hall = planOf(RoomId::hall).bounds();
        return {(hall.min.x + hall.max.x) / 2, hall.min.y, hall.min.z + 2.5f};
    }
    void set(Application& app, Item item) const {
        // Played before the poses are set, so that the places given below are the ones that stand.
        sitThroughFirstMorning(app);
        parts.vorma.root->setPose(parts.house.waypoints[11]->pose());
        parts.player.body->setPose(standingOn({spot()}));
        auto& hands = parts.player.body->get<PickUp>();
        hands.oldShotgunLoaded = true;
        hands.takeInHand(item);
        if (item == Item::armborst) {
            // The crossbow's readiness is spread over two inventory flags and several objects, so
            // all are set together to agree. The aim in particular is built switched off.
            auto& inventory = parts.gameController->get<InventoryController>();
            inventory.haveArrow = inventory.armborstArrowOK = true;
            hands.Armborstladdad->setActive(true);
            hands.ArmborstOladdad->setActive(false);
            hands.arrowArmborst->setActive(true);
            hands.arrowButton->setActive(true);
            hands.shootArrowRay->setActive(true);
        }
        pass(app, 0.6f);
    }
    /// Her back to him, `distance` down the hall, making for a spot a little further on.
    void putHer(float distance) const {
        const Vec3 at = spot() + axis::forward * distance;
        parts.vorma.root->setPose({at});
        parts.vorma.brain->vormaHearObject = false;
        // The errand lies 2 beyond her on the same line, so she keeps walking away from him:
        // putHer(6) sets her 6 from the spot and her goal at 8.
        parts.vorma.brain->target = parts.vorma.root->scene().create("Errand", {at + axis::forward * 2.0f});
    }
};

Viewpoint& handsView(const GameParts& parts, std::string name) {
    // Hung under the HUD's root and seen through the game camera, so the picture shows what he
    // sees, interface included.
    auto& view = parts.hud.root->addChild("WeaponView").add<Viewpoint>("weapons-" + name);
    view.showsInterface = view.usesGameCamera = true;
    return view;
}

/// From beside the line down the hall, a little ahead of him and to his left, looking across it.
Viewpoint& sideView(Scene& scene, std::string name, Vec3 from, Vec3 at) {
    // The two points must differ, or there is no direction to look along.
    return scene.create("WeaponView", {from, lookRotation(at - from)}).add<Viewpoint>("weapons-" + name, 50);
}

}  // namespace

void addWeaponViews(Scene& scene, const GameParts& parts) {
    const Stage stage{parts};
    const Vec3 spot = stage.spot();
    // Worked out from the spot rather than read from the camera, since the views are registered
    // before a stage has been set. The side views measure their offsets from it: negative x is to
    // his left, positive z down the hall.
    const Vec3 eye = standingOn({spot}).position + axis::up * 1.2f;

    handsView(parts, "shotgun").prepare = [stage](Application& app) { stage.set(app, Item::oldShotgun); };
    handsView(parts, "shotgun-flash").prepare = [stage](Application& app) {
        stage.set(app, Item::oldShotgun);
        stage.parts.player.camera->findDescendant("ShootRay")->get<shootGun>().shooting = true;
        // A full frame for the gun to act on the flag, then a much shorter step, to stop while the
        // flash still shows.
        app.advance(1.0f / 60);
        app.advance(0.01f);  // the flash at its height
    };
    handsView(parts, "shotgun-after").prepare = [stage](Application& app) {
        stage.set(app, Item::oldShotgun);
        stage.parts.player.camera->findDescendant("ShootRay")->get<shootGun>().shooting = true;
        pass(app, 0.12f);
    };
    // Aimed at her back, down the hall: her shot ragdoll is thrown away from him.
    sideView(scene, "shot-at-her", eye + Vec3(-3.5f, 0, 3), eye + Vec3(0, -1, 7)).prepare = [stage](Application& app) {
        stage.set(app, Item::oldShotgun);
        stage.putHer(6);
        pass(app, 0.05f);
        stage.parts.player.camera->findDescendant("ShootRay")->get<shootGun>().shooting = true;
        pass(app, 0.5f);
    };
    handsView(parts, "crossbow").prepare = [stage](Application& app) { stage.set(app, Item::armborst); };
    handsView(parts, "crossbow-loosed").prepare = [stage](Application& app) {
        stage.set(app, Item::armborst);
        stage.parts.player.camera->findDescendant("ShootArrowRay")->get<ShootArrow>().shooting = true;
        pass(app, 0.06f);
    };
    // A distance of 0 leaves her where set put her, so the bolt flies down the hall without her.
    // With loose(app, 8, 0.6f) she stands 8 down the hall, and the picture is taken 0.6 s after
    // the shot, 0.65 s after the stage was set.
    const auto loose = [stage](Application& app, float herDistance, float seconds) {
        stage.set(app, Item::armborst);
        if (herDistance > 0) stage.putHer(herDistance);
        pass(app, 0.05f);
        stage.parts.player.camera->findDescendant("ShootArrowRay")->get<ShootArrow>().shooting = true;
        pass(app, seconds);
    };
    sideView(scene, "bolt-flight", eye + Vec3(-2.5f, 0, 4), eye + Vec3(0, -0.3f, 4.5f)).prepare =
        [loose](Application& app) { loose(app, 0, 0.12f); };
    sideView(scene, "bolt-in-her", eye + Vec3(-3.5f, 0, 6), eye + Vec3(0, -0.6f, 8)).prepare =
        [loose](Application& app) { loose(app, 8, 0.6f); };
    auto& left = sideView(scene, "bolt-left-by-her", eye, spot);
    // Where the bolt comes to rest is known only after the shot has run, so the pose given above
    // is provisional and the callback moves the view. A bolt at (20, 0, 30) is seen from (18.4,
    // 1.4, 28.8). The view is captured as a Ref for that purpose.
    left.prepare = [loose, view = Ref(left.self())](Application& app) {
        loose(app, 8, 3.5f);
        const Vec3 bolt = app.scene().named("arrow(Clone)").position();
        const Vec3 from = bolt + Vec3(-1.6f, 1.4f, -1.2f);
        view->setPose({from, lookRotation(bolt - from)});
    };
    sideView(scene, "bolt-missed", eye + Vec3(-2, 0, 11), spot + Vec3(0, 0, 14.5f)).prepare =
        [loose](Application& app) { loose(app, 0, 3); };

    // She is 4.5 off with her back turned, and the spray is started through its button's script
    // rather than by a flag on an aim.
    const auto spray = [stage](Application& app, float seconds) {
        stage.set(app, Item::pepperspray);
        stage.putHer(4.5f);
        pass(app, 0.05f);
        stage.parts.hud.remoteAndSprayButtonParent->findDescendant("SprayButton")->get<sprayPepper>().press();
        pass(app, seconds);
    };
    handsView(parts, "spray").prepare = [spray](Application& app) { spray(app, 0.35f); };
    sideView(scene, "spray-side", eye + Vec3(-3, 0, 2), eye + Vec3(0, -0.4f, 2.5f)).prepare =
        [spray](Application& app) { spray(app, 0.5f); };
    handsView(parts, "spray-empty").prepare = [stage](Application& app) {
        stage.set(app, Item::pepperspray);
        // Emptied after the stage is set and before the press, so that the press meets a count of
        // 0.
        stage.parts.gameController->scene().named("SprayCharges").get<checkSprayCounter>().sprayCounter = 0;
        stage.parts.hud.remoteAndSprayButtonParent->findDescendant("SprayButton")->get<sprayPepper>().press();
        pass(app, 0.1f);
    };
}

}  // namespace scenes
