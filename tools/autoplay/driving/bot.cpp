#include "driving/bot.h"

#include "driving/stance.h"
#include "driving/ways.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"

namespace driving {
namespace {

constexpr std::size_t mostStances = 6;
constexpr float swingRoom = 2.2f;
/// Long enough for a leaf to swing, for the eye to sink and for a dropped thing to land.
constexpr float swingSeconds = 1.5f, crouchSeconds = 0.3f, fallSeconds = 0.6f;

}  // namespace

Bot::Bot(Pilot& steering, const scenes::GameParts& house)
    : pilot(steering), parts(house), lookout(house.gameController->scene().app(), house) {
    pilot.alarm = [this] {
        lookout.update();
        pilot.hazards = lookout.trapsSeen();
        // Held by a trap, he must see to it before anything else, and she is on her way.
        return wary_ && hasControls() && (isTrapped() || (evading_ ? isCornered() : isInDanger()));
    };
}

Bot::~Bot() {
    pilot.alarm = nullptr;
}

bool Bot::holds(player::Item item) const {
    return parts.gameController->get<player::InventoryController>().holds(item);
}

bool Bot::hasControls() const {
    return parts.player.body->isActive() && parts.hud.optionsButton->isActive() &&
           !parts.player.body->get<player::PickUp>().playerTaken;
}

bool Bot::goTo(Vec3 floor) {
    if (isShutIn() && !drawBolts()) return false;
    return travelTo(pilot, parts.house.doors, floor);
}

bool Bot::isShutIn() const {
    const Ref<SceneObject>& door = parts.cell.door;
    if (drawingBolts_ || !door || door->tag() != "prisondoorlocked" || roomAt(pilot.feet()) != scenes::RoomId::cell)
        return false;
    const Pose& gap = parts.house.attic.cellDoor;
    return glm::dot(pilot.feet() - gap.position, gap.rotation * axis::forward) > 0;
}

bool Bot::drawBolts() {
    // Lowered again however he leaves, an alarm included.
    struct Raised {
        bool& flag;
        ~Raised() { flag = false; }
    } bolting{drawingBolts_ = true};
    bool drawn = true;
    for (const Ref<SceneObject>& bolt : {parts.cell.bolt1, parts.cell.bolt2}) {
        // A bolt can be drawn from a second after the door has shut.
        pilot.waitUntil([&] { return !bolt || bolt->tag() != "Untagged"; }, 2);
        if (bolt && bolt->tag().starts_with("sprint")) drawn = drawn && touch(*bolt, pickUpButton);
    }
    const Ref<SceneObject>& door = parts.cell.door;
    return drawn && pilot.waitUntil([&] { return !door || door->tag() != "prisondoorlocked"; }, 4);
}

bool Bot::touch(SceneObject& target, std::string_view button, float seconds) {
    const Ref<SceneObject> lasting = target;
    std::vector<Stance> stances = stancesFor(target, pilot.feet());
    if (SceneObject* cover = stances.empty() ? coverOf(target) : nullptr) {
        const Vec3 inFront = cover->get<Collider>().bounds().centre() + cover->forward() * swingRoom;
        if (!touch(*cover, useButton)) return false;
        // A leaf would sweep him into the corner beside its cabinet.
        pilot.stepTo(inFront);
        pilot.wait(swingSeconds);
        stances = stancesFor(target, pilot.feet());
    }
    const auto pressFromHere = [&] {
        const auto aim = lasting ? aimAt(*lasting, pilot.eye()) : std::nullopt;
        return aim && pilot.lookAt(*aim) && pilot.hold(button, seconds);
    };
    if (pressFromHere()) return true;

    // Where one stance fails its neighbours will too, so those that he tries are spread over them all.
    for (std::size_t i = 0; i < stances.size() && hasControls(); i += stances.size() / mostStances + 1) {
        if (!goTo(stances[i].feet) || !pilot.setCrouching(stances[i].crouching)) continue;
        if (stances[i].crouching) pilot.wait(crouchSeconds);
        if (pressFromHere()) return true;
    }
    return false;
}

SceneObject* Bot::lying(player::Item item) const {
    // A gas can that stands in the house bears the petrol can's tag, but is no item: the look passes through it.
    const auto tagged = scene().findAllByTag(player::kindOf(item).tag);
    const auto found = std::ranges::find_if(
        tagged, [](const Ref<SceneObject>& object) { return object->layer() != common::layers::shotOnly; });
    return found == tagged.end() ? nullptr : found->pointer();
}

bool Bot::fetch(player::Item item) {
    if (holds(item)) return true;
    SceneObject* found = lying(item);
    if (!found || !touch(*found, pickUpButton)) return false;
    pilot.wait(fallSeconds);
    return holds(item);
}

bool Bot::isLoaded(player::Item weapon) const {
    if (weapon == player::Item::armborst) return parts.gameController->get<player::InventoryController>().haveArrow;
    return weapon == player::Item::oldShotgun && parts.player.body->get<player::PickUp>().oldShotgunLoaded;
}

bool Bot::load(player::Item weapon) {
    if (!holds(weapon)) return false;
    if (isLoaded(weapon)) return true;
    const auto load = scenes::puzzle::loadOf(weapon);
    SceneObject* found = load ? lying(*load) : nullptr;
    if (!found || !touch(*found, pickUpButton)) return false;
    pilot.wait(fallSeconds);
    return isLoaded(weapon);
}

}  // namespace driving
