/*
 * Puts PickUp on the player's body and fills it with references to the hud, the camera's ray, the
 * sounds, the drop point and the held items. The inventory on the game controller then takes a
 * copy of the part it shares with PickUp, so the order of calls in wireHands matters. Other wiring
 * that looks PickUp up on the body, such as the fan's and the guillotine's, has to run after this.
 */
#include "scenes/house/wiring/hands.h"

#include "art/sounds/items.h"
#include "platform/render/viewpoint.h"
#include "player/items/dropped_item.h"
#include "player/items/item_table.h"
#include "scenes/days/day_cycle.h"
#include "scenes/hud/widgets.h"
#include "scenes/items/in_hand.h"
#include "scenes/items/items.h"
#include "scenes/items/texts.h"

namespace scenes {
namespace {

using namespace player;
namespace sounds = art::sounds;

// Pairs a field of PickUp with the function that makes its sound. One loop in wireHands loads them
// all, so a new sound needs only its field and a row here.
constexpr struct {
    SoundClip PickUp::*field;
    SoundRecipe (*recipe)();
} handSounds[] = {
    {&PickUp::plockaUppObject, sounds::pickUp},
    {&PickUp::plockaUppNyckel, sounds::pickUpKey},
    {&PickUp::plockaUppCrossbow, sounds::pickUpCrossbow},
    {&PickUp::pickUpTeddy, sounds::pickUpTeddy},
    {&PickUp::pickUpGascan, sounds::pickUpPetrolCan},
    {&PickUp::klippKabel, sounds::cutCable},
    {&PickUp::taBortPlanka, sounds::plankPriedOff},
    {&PickUp::doorLocked, sounds::exitDoorLocked},
    {&PickUp::safeDoordoorLocked, sounds::safeLocked},
    {&PickUp::safeDoorOpen, sounds::safeOpens},
    {&PickUp::vapenDoorOpen, sounds::weaponCabinetOpens},
    {&PickUp::hitCam, sounds::cameraSmashed},
    {&PickUp::placeBattery, sounds::batteryPlaced},
    {&PickUp::drarIspak, sounds::leverPulled},
    {&PickUp::vind2Lockopen, sounds::specialLockOpens},
    {&PickUp::vind2Dooropen, sounds::specialDoorOpens},
    {&PickUp::placeMelon, sounds::melonPlaced},
    {&PickUp::placebrunnsvev, sounds::slidOntoAxle},
    {&PickUp::skruva, sounds::boltTightened},
    {&PickUp::meatPlate, sounds::meatPlaced},
    {&PickUp::fillSeed, sounds::seedPoured},
};

// The point hangs from the body but follows the camera as its eye. The keeper is returned so that
// a caller can change its distances, as the freeze trap does.
DropPointKeeper& addDropPoint(const PlayerParts& player, std::string_view name) {
    auto& keeper = player.body->addChild(name).add<DropPointKeeper>();
    keeper.eye = player.camera;
    return keeper;
}

// The pick-up button already exists in the hud and only gains its script here, while the drop
// button is created. Both go into PickUp before the inventory copies from it.
void addButtons(const GameParts& parts, PickUp& hands) {
    hands.mittenRing = parts.hud.centreRing;
    hands.pickUpButton = parts.hud.pickUpButton;
    auto& take = hands.pickUpButton->add<SeeObjects>();
    take.btn1 = hands.pickUpButton->get<Button>();
    take.handHolder = parts.player.body;

    hands.dropObjectButton =
        hud::addButton(*parts.hud.dropButtonHolder, "DropButton", art::Icon::drop, hud::slot::drop, Key::q);
    auto& drop = hands.dropObjectButton->add<dropObjects>();
    drop.btn1 = hands.dropObjectButton->get<Button>();
    drop.gameController = parts.gameController;
}

void addInventory(Scene& scene, const GameParts& parts, PickUp& hands) {
    auto& inventory = parts.gameController->add<InventoryController>();
    // Copies only the HandParts portion, and only once: whatever is set on the hands after this
    // line does not reach the inventory.
    static_cast<HandParts&>(inventory) = hands;

    DropPointKeeper& trapPoint = addDropPoint(parts.player, "DropPointFreezeTrap");
    trapPoint.ahead = 2.4f;
    trapPoint.below = 1;
    inventory.dropPointFreezeTrap = trapPoint.self();

    for (Item item : allItems) {
        // An item without a field for its dropped form has a null member pointer, which must not
        // be used below.
        if (!kindOf(item).dropped) continue;
        // The template goes into the field that the item's kind names. The lambda holds the item
        // and the marker by value, so it does not depend on this loop's variables.
        inventory.*kindOf(item).dropped = scene.makeTemplate(
            std::string(itemName(item)),
            [item, marker = parts.noises.marker](SceneObject& copy) { makeLooseItem(copy, item, marker); });
    }
    // The hands were copied before the templates were made, so the arrow has to be carried back
    // the other way.
    hands.newArrow = inventory.newArrow;
}

/// What falls out of the house, or into the court under the gable, turns up where he wakes.
void addLostProperty(Scene& scene, const GameParts& parts) {
    scene.create(itemResetPoint, {parts.house.playerStart.position + axis::up});

    const RoomPlan& court = planOf(RoomId::gableCourt);
    const Bounds ground = court.areas.front().between(court.floor(), court.floor() + 3);
    // The object sits at the centre of the space, so a box of the same size fills it exactly, from
    // the court's floor to 3 above it.
    SceneObject& net = scene.create("ItemCatcher", {ground.centre()});
    net.setTag(tags::catchFloor);
    net.setLayer(layers::item);
    net.setStatic(true);
    net.add<BoxCollider>(ground.size()).setTrigger();
}

void addView(const GameParts& parts, PickUp& hands) {
    auto& view = parts.hud.root->addChild("View").add<Viewpoint>("screen-hands");
    view.showsInterface = view.usesGameCamera = true;
    view.prepare = [hands = Ref(hands)](Application& app) {
        sitThroughFirstMorning(app);
        hands->takeInHand(Item::melon);
        const SceneObject& eye = *hands->SeeRay;
        // Two units straight ahead along the look ray, so the key is in view while the melon is in
        // the hand.
        layItem(app.scene(), Item::exitKey, {eye.position() + eye.forward() * 2.0f, fromEuler({-30, 60, 0})});
        app.advance(0.02f);
    };
}

}  // namespace

void wireHands(Scene& scene, const GameParts& parts) {
    auto& hands = parts.player.body->add<PickUp>();
    // A gas can that stands in the house is no item, though it bears the petrol can's tag.
    hands.layerMask |= layerBit(layers::shotOnly);
    hands.gameController = parts.gameController;
    hands.Vorma = parts.vorma.root;
    // A separate object made at the root's pose at this moment, which keeps the starting place
    // when the root moves.
    hands.VormaStartPos = scene.create("VormaStartPos", parts.vorma.root->pose());
    hands.SeeRay = parts.player.seeRay;
    hands.soundHolder = parts.player.soundBank;
    hands.doorRayHolder = parts.player.body;
    hands.dropPoint = addDropPoint(parts.player, "DropPoint").self();
    for (const auto& [field, recipe] : handSounds) hands.*field = scene.load(recipe());

    addButtons(parts, hands);
    addItemTexts(*parts.hud.texts, hands);
    addHeldItems(*parts.player.hand, hands);
    // Comes after the buttons, texts and held items, because it copies what they have put into the
    // hands.
    addInventory(scene, parts, hands);
    addLostProperty(scene, parts);
    addView(parts, hands);
}

}  // namespace scenes
