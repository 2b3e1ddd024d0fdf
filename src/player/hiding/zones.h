#pragma once

#include "common/player_zone.h"

/// Places that hide the player without a press. They keep no count: leaving one clears what it sets, and of two that
/// overlap only one that acts in every step sets it again.
namespace player {

/// While he is in it she sees less far, and does not feel him near.
class HidingZone : public PlayerZone {
public:
    Ref<SceneObject> vorma;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// The inside of a single wardrobe.
class gardeTrigger : public HidingZone {};
/// By the cell's door.
class closePrisonDoorSimple : public HidingZone {};

/// The hiding hole, where she neither notices nor catches him.
class hideTrigger : public ScriptComponent {
public:
    Ref<SceneObject> vorma;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A crawl space: she loses sight of him as well, and he cannot stand up.
class crawlHoleTrigger : public ScriptComponent {
public:
    Ref<SceneObject> vorma, crouchButton;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The duct: a crawl space that shuts her eyes until he has left it.
class crawlVentilTrumma : public PlayerZone {
public:
    Ref<SceneObject> vorma, vormaEyes, crouchButton;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

}  // namespace player
