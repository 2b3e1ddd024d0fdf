/*
 * Gives the player's body its component for opening and using things, and shares objects out to
 * the day's reset. The first function fills openDoors from the parts, loads its sounds from a
 * table and ties the use button back to the body; the second matches objects to slots by animation
 * clip. The house, the HUD and Vorma's brain must be in GameParts beforehand.
 */
#include "scenes/house/wiring/open_action.h"

#include "art/sounds/doors.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/door_reset.h"
#include "house/use/open_doors.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace house;
namespace sounds = art::sounds;

// Each row pairs a field with a recipe function that takes no arguments. doorRattle needs a voice,
// so a lambda without captures, which converts to a plain function pointer, supplies it.
constexpr struct {
    SoundClip openDoors::*field;
    SoundRecipe (*recipe)();
} useSounds[] = {
    {&openDoors::microDoor, sounds::microwaveDoor},
    {&openDoors::fingerFan, sounds::fingersInFan},
    {&openDoors::giljotinLjud, sounds::guillotineDrop},
    {&openDoors::doorLockedLjud, [] { return sounds::doorRattle(sounds::DoorVoice::steel); }},
    {&openDoors::secretDoorButton, sounds::hiddenButton},
    {&openDoors::garagePortSound, sounds::garageDoorOpen},
    {&openDoors::bakluckaLocked, sounds::bootLocked},
    {&openDoors::brokenCarDoor, sounds::rustyMetalWrench},
    {&openDoors::switchOnOff, sounds::heaterSwitch},
    {&openDoors::bastuBomNer, sounds::saunaBar},
    {&openDoors::bokhyllaLjud, sounds::bookshelfSlide},
    {&openDoors::crowAttack, sounds::crowAttack},
    {&openDoors::burDoor, sounds::cageDoor},
    {&openDoors::moveGaller, sounds::gratingDrag},
};

}  // namespace

void wireOpenAction(Scene& scene, const GameParts& parts) {
    auto& hands = parts.player.body->add<openDoors>();
    hands.doorRay = parts.player.useRay;
    hands.openDoorButton = parts.hud.useButton;
    hands.gameController = hands.bloodScreenHolder = parts.gameController;
    hands.vorma = parts.vorma.root;
    hands.footstepScriptHolder = parts.player.camera;
    hands.checkPcrouch = parts.hud.crouchButton;
    hands.winController = parts.window;
    hands.needCarkeyText = hud::addHint(*parts.hud.texts, "NeedCarKeyText", "The boot is locked. I need the car key.");
    hands.garageportLockedText = hud::addHint(*parts.hud.texts, "GaragePortLockedText", "A padlock holds it down.");
    hands.bastuDoor = parts.house.doors.at(Way::saunaDoor);
    // The door must carry its NavObstacle by now. Her brain gets the same pair below, so both
    // refer to one door.
    hands.bastuDoorCarv = Ref(hands.bastuDoor->get<NavObstacle>());
    parts.vorma.brain->bastuDoor = hands.bastuDoor;
    parts.vorma.brain->bastuDoorCarv = hands.bastuDoorCarv;
    for (const auto& [field, recipe] : useSounds) hands.*field = scene.load(recipe());

    auto& button = parts.hud.useButton->add<pressOpenDoor>();
    button.doorScriptHolder = parts.player.body;
    button.btn1 = parts.hud.useButton->get<Button>();
}

void wireDoorReset(const GameParts& parts) {
    std::vector<Ref<SceneObject>> waiting = parts.house.shutAtNight;
    for (const auto& slot : parts.gameController->add<daycycle::resetDay>().slots()) {
        const auto fits = [&](const Ref<SceneObject>& object) {
            return object->get<ClipAnimation>().hasClip(slot.clip);
        };
        // The order of shutAtNight settles ties: if A and B both have the clip, the first slot
        // takes A and the next such slot B.
        const auto found = std::ranges::find_if(waiting, fits);
        // A slot without a match keeps what it held, and the objects stay for later slots.
        if (found == waiting.end()) continue;
        *slot.object = *found;
        // Taken off the list, so that no two slots get the same entry.
        waiting.erase(found);
    }
}

}  // namespace scenes
