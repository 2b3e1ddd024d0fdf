/*
 * Builds the models that are seen in the hand and records them in PickUp. addHeldItem makes one
 * item at the pose and scale of its grip, and puts the crossbow and the shotgun together from
 * separate objects, so that their parts can be switched or moved on their own. addHeldItems does
 * this for the items that fill a hand, then finds those parts by the names of their objects, so
 * the names in both places must match.
 */
#include "scenes/items/in_hand.h"

#include "art/items/items.h"
#include "art/items/weapons.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/item_table.h"
#include "scenes/items/catalogue.h"

namespace scenes {
namespace {

using namespace player;
namespace items = art::items;

SceneObject& show(SceneObject& object, const MeshRecipe& mesh) {
    object.add<MeshRenderer>(object.scene().load(mesh)).heldInHand = true;
    return object;
}

void addCrossbow(SceneObject& model) {
    show(model, items::itemMesh("crossbow_stock", items::crossbowStock()));
    show(model.addChild("BowDrawn"), items::itemMesh("bow_drawn", items::crossbowBow(true)));
    // Takes the same place as the drawn bow, so one of the two has to be off.
    show(model.addChild("BowSlack"), items::itemMesh("bow_slack", items::crossbowBow(false))).setActive(false);
    show(model.addChild("Bolt", {items::boltSeat}), itemModel(Item::arrow));
}

void addShotgun(SceneObject& model) {
    show(model, items::itemMesh("shotgun_body", items::shotgunBody()));
    // The origin of the barrels lies at the hinge, so turning this object swings them about it,
    // and the shells, as its child, swing along.
    SceneObject& barrels = model.addChild(items::barrelsName, {items::shotgunHinge});
    show(barrels, items::itemMesh("hinged_barrels", items::shotgunBarrels()));
    show(barrels.addChild("Shells"), items::itemMesh("shells_in_breech", items::shellsInBreech()));

    auto& clips = model.add<ClipAnimation>();
    clips.addClip("Load", model.scene().load(items::shotgunCloses()));
    clips.addClip("OpenEmpty", model.scene().load(items::shotgunOpens()));
}

}  // namespace

SceneObject& addHeldItem(SceneObject& hand, Item item) {
    const ItemLook& look = lookOf(item);
    const Vec3 size = look.prop().size;
    SceneObject& held = hand.addChild(look.name, {look.grip.middle, fromEuler(look.grip.turn)});
    // Scaled evenly by the longest side: a prop of 0.2 by 0.1 by 0.05 with a grip length of 0.4
    // grows by 0.4 / 0.2 = 2. The prop must have some size, or this divides by zero.
    held.setLocalScale(Vec3(look.grip.length / std::max({size.x, size.y, size.z})));
    held.setActive(false);

    // A prop has its origin under its middle, so half its height down brings the middle to the
    // grip's point. The shift is in the prop's own units, because the scale sits on the parent.
    SceneObject& model = held.addChild("Model", {axis::down * (size.y / 2)});
    if (item == Item::armborst) {
        addCrossbow(model);
    } else if (item == Item::oldShotgun) {
        addShotgun(model);
    } else {
        show(model, itemModel(item));
    }
    return held;
}

void addHeldItems(SceneObject& hand, PickUp& hands) {
    for (Item item : allItems) {
        if (fillsHand(item)) hands.*kindOf(item).inHand = addHeldItem(hand, item);
    }
    // Must follow the loop, which enters the held weapons that are searched here. The search has
    // to reach switched-off objects, since the weapons and the slack bow are all off.
    hands.Armborstladdad = hands.armborst->findDescendant("BowDrawn");
    hands.ArmborstOladdad = hands.armborst->findDescendant("BowSlack");
    hands.arrowArmborst = hands.armborst->findDescendant("Bolt");
    hands.oldShotgunAnim = hands.oldShotgun->findDescendant("Model");
    hands.ammo = hands.oldShotgun->findDescendant("Shells");
}

}  // namespace scenes
