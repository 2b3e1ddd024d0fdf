#pragma once

#include <array>

#include "common/script.h"
#include "platform/ui/graphic.h"
#include "player/items/item.h"

namespace house {

/// The tag of a trap that holds the player. Only the freeing ray and the day's end look for it.
inline constexpr std::string_view trapHoldingPlayer = "BearTrapActivated";
/// The tag of every other trap, which the shotgun knows.
inline constexpr std::string_view armedTrap = "beartrap";
/// Jaws that slam shut, on every trap; and the nightmare trap's slow writhing until then.
inline constexpr std::string_view snapClip = "Beartrap", livingClip = "BeartrapLive";

/// What a thrown item snaps a trap on, in the order in which they are tried. A flying bolt is an "arrow" too.
inline constexpr std::array springingItems{
    player::Item::vas,          player::Item::vas2,       player::Item::hammare,     player::Item::hanglockKey,
    player::Item::exitKey,      player::Item::avbitare,   player::Item::safeKey,     player::Item::weaponKey,
    player::Item::armborst,     player::Item::arrow,      player::Item::screwdriver, player::Item::planka,
    player::Item::battery,      player::Item::kugg1,      player::Item::kugg2,       player::Item::melon,
    player::Item::playhouseKey, player::Item::oldShotgun, player::Item::book,        player::Item::specialkey,
    player::Item::meat,         player::Item::wrench,     player::Item::gascan,      player::Item::carbattery,
    player::Item::topplock,     player::Item::sparkplug,  player::Item::freezeTrap};

/// Whether something of that tag landing in a trap springs it.
bool springsTrap(std::string_view tag);

/// A spring trap on the floor. It holds the player who walks into it, snaps on a dropped item or a shot, and every
/// snap calls Vorma to it. It lies until it has held nobody for its life, and a trap that holds him never goes by
/// itself.
class BearTrap : public ScriptComponent {
public:
    bool beartrapOn = false;         ///< it has snapped, for good
    bool beartrapShot = false;       ///< something struck it: it snaps in its next frame
    OptionalRef<SceneObject> Vorma;  ///< found as it starts
    ObjectTemplate spawnObject;      ///< the noise marker
    SoundClip ObjectLjud;            ///< the snap
    SoundClip BeartrapOnFloor;       ///< it knocks against the floor

    /// Looked up in every frame. One that is switched off is not found, and what it is needed for is left undone.
    OptionalRef<SceneObject> joystick, footstepScriptHolder, player, playerHead;
    OptionalRef<SceneObject> crawlButtonParent, crawlButton, allBedButtons;

    float timer = 120;                        ///< seconds that it has left to lie
    bool timerStart = false;                  ///< set as it starts: until then it neither ages nor holds anybody
    bool playerStuck = false;                 ///< it holds him, and so does not age
    OptionalRef<SceneObject> gameController;  ///< found as it starts

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    /// A shot, or his passing in a crawl space: it snaps, harmlessly, and goes ten seconds later.
    void beartrapDestroyed();

private:
    void settle();
    void findPlayer();
    void meetPlayer();
    void catchPlayer();
    void holdStill();
    void snap();
    /// She breaks off what she searches and comes to the trap.
    void callVorma();

    bool onFloor_ = false;
    float stillFor_ = 0;
};

/// The nightmare's trap lies breathing until it bites.
class organicBeartrap : public ScriptComponent {
public:
    void onStart() override;
    void onFrame() override;

private:
    TimedRoutine wake();
};

/// Round a trap, a little wider than it: the player who steps in walks through its solid collider, and so into its
/// jaws, rather than against it.
class ignoreCollider : public ScriptComponent {
public:
    Ref<SceneObject> trap;

    void onTriggerEnter(Collider& other) override;
};

/// On the ray that goes from his eyes. Looking at the trap that holds him offers the free button; two seconds of
/// holding it open the jaws.
class seeBearTrap : public ScriptComponent {
public:
    std::uint32_t layerMask = layerBit(layers::player);  ///< turned inside out at the start: all but his own body
    Ref<Image> button;                                   ///< the free button's picture, on while it is offered
    Ref<Image> removeBar;                                ///< its fill is the progress
    Ref<SceneObject> SeeRay;
    bool destroyTrap = false;  ///< the free button is held
    bool playerTaken = false;  ///< nothing sets it; while it is set the ray does nothing
    Ref<SceneObject> player;
    Ref<SceneObject> joystick, crawlButton, allBedButtons;  ///< given back when he is free
    SoundClip removeBeartrapSound, removeBeartrapOrganicSound;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void offer();
    void withdraw();
    void freePlayer(SceneObject& trap);
};

/// The free button. It is held, and it keeps the bar from filling while it is not.
class removeBeartrap : public ScriptComponent {
public:
    Ref<Image> removeBar;
    bool PressButton = false;    ///< it is down
    Ref<SceneObject> rayHolder;  ///< carries seeBearTrap
    bool seeTrap = false;        ///< it is offered
    bool playerTaken = false;    ///< nothing sets it; while it is set a press does nothing

    void onPointerDown() override;
    void onPointerUp() override;
    void onStart() override { removeBar->setFillAmount(0); }
    void onFrame() override;

    seeBearTrap& ray() const { return rayHolder->get<seeBearTrap>(); }
};

}  // namespace house
