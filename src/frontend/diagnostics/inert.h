/*
 * Declares components that a scene object can carry without any work being done each frame. Most
 * are empty or hold only fields. Two go further: LastPlayerSighting compares its two positions
 * when asked, and turnOffVeyes keeps a flag up to date as the player enters and leaves its zone.
 */
#pragma once

#include "common/player_zone.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/screen_texture.h"

/// Components that do nothing, and whose fields nothing reads.
namespace frontend {

// These empty types add nothing to what ScriptComponent does; they differ only in their type.
class SetRotationHead : public ScriptComponent {};
class ShowAds : public ScriptComponent {};
class coffinEyes : public ScriptComponent {};
class DestroyInMainScene : public ScriptComponent {};
class FlashlightButton : public ScriptComponent {};
class OpenMetalBox : public ScriptComponent {};
class PlayerHealthOwn : public ScriptComponent {};
class PressBackButton : public ScriptComponent {};
class PressNoThanks : public ScriptComponent {};
class NPCMovement : public ScriptComponent {};
class turnOffFog : public ScriptComponent {};

struct checkplayerPos : ScriptComponent {
    // Declared optional, so the component can exist without a player.
    OptionalRef<SceneObject> player;
};

/// Its path to `target` is for an editor to draw.
struct CalculatePathTest : ScriptComponent {
    OptionalRef<SceneObject> target;
};

struct ExtraLockPlaceLjud : ScriptComponent {
    MayBeUnset<SoundClip> lockPlaced;
};

struct HealthBarStretch : ScriptComponent {
    float scaledWidth = 0, scaledHeight = 0;
    Rect defaultRect;
    OptionalRef<ScreenTexture> gui;
};

struct PlayHouseLock : ScriptComponent {
    // Both start false, and no member here changes them.
    bool kugg1OK = false, kugg2OK = false;
};

struct ManiacArmSmash : ScriptComponent {
    MayBeUnset<SoundClip> smashSound;
};

struct MovoToNavMesh : ScriptComponent {
    OptionalRef<NavAgent> agent;
};

struct MyAppStart : ScriptComponent {
    static constexpr std::string_view appKey{};
};

struct LastPlayerSighting : ScriptComponent {
    // Equal at the start, so no sighting is reported until position changes. Writing resetPosition
    // back into position ends the sighting, and the comparison is exact.
    Vec3 position{1000}, resetPosition{1000};
    float lightHighIntensity = 0.25f, lightLowIntensity = 0;
    float fadeSpeed = 7, musicFadeSpeed = 1;
    OptionalRef<SceneObject> mainLight;
    OptionalRef<AudioPlayer> panicAudio;
    std::vector<Ref<AudioPlayer>> sirens;

    /// Both say whether the player has been sighted, and nothing comes of it.
    bool SwitchAlarms() const { return position != resetPosition; }
    // Gives the same answer as SwitchAlarms and does not look at musicFadeSpeed or panicAudio.
    bool MusicFading() const { return SwitchAlarms(); }
};

class turnOffVeyes : public PlayerZone {
public:
    bool Onvinden = false;  ///< the player is inside

private:
    void onPlayerEnter() override { Onvinden = true; }
    void onPlayerExit() override { Onvinden = false; }
};

}  // namespace frontend
