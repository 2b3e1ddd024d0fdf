#pragma once

#include "common/player_zone.h"

/// The sauna: a hiding place for the player and, heated and barred, a trap for Vorma. Her countdown and her way out
/// are her own; the switch and the bar are worked by the open action.
namespace house {

/// The heater's switch and the bar keep their state in their tags, and are worked by their clips.
namespace sauna {
inline constexpr std::string_view heaterOff = "bastuspakOff", heaterOn = "bastuspakOn";
inline constexpr std::string_view barRaised = "bastubomUppe", barLowered = "bastubomNere";
inline constexpr std::string_view switchOnClip = "BastuSpakOn", switchOffClip = "BastuSpakOff";
inline constexpr std::string_view lowerBarClip = "BastuBomNer", raiseBarClip = "BastuBomUpp";
}  // namespace sauna

/// The inside of the sauna. Once the bar is down she cannot be let out of it by walking: only her death, the bar's
/// coming off or the next morning clear her being there.
class BastuTrigger : public ScriptComponent {
public:
    Ref<SceneObject> vorma;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// On the bar across the sauna's door. The door, swung against the lowered bar, knocks it off for good.
class bomDestroyTrigger : public ScriptComponent {
public:
    static constexpr std::string_view knockerTag = "bomdestroyer";

    SoundClip taBortPlanka;     ///< it is knocked off
    bool soundPlaying = false;  ///< that has been heard
    Ref<SceneObject> vorma;

    void onTriggerEnter(Collider& other) override;

private:
    /// Every knock starts one; the first to end clears the bar away.
    TimedRoutine destroyPlank();
};

/// On the way to the sauna: the steam is shown from here on.
class TriggerBastuOn : public PlayerZone {
public:
    Ref<SceneObject> bastuSteam;

private:
    void onPlayerEnter() override { bastuSteam->setActive(true); }
};

/// On the ways away from it: the steam is hidden.
class TriggerBastuOff : public PlayerZone {
public:
    Ref<SceneObject> bastuSteam;

private:
    void onPlayerEnter() override { bastuSteam->setActive(false); }
};

}  // namespace house
