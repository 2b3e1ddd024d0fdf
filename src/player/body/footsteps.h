#pragma once

#include "common/script.h"

namespace player {

inline constexpr std::string_view hurtClip = "playerHurt";
/// The shotgun's kick. Like the flinch, a step does not cut it short.
inline constexpr std::string_view shootClip = "shootGun";

/// He limps a little on the second day, and badly from the third on.
constexpr std::string_view headBobClip(bool day2, bool day3) {
    return day2 ? "HeadBobAnimation2" : day3 ? "HeadBobAnimation3" : "HeadBobAnimation";
}

/// Plays and stops the day's head-bob, whose footfalls call back for the sound of a step.
class Footsteps : public ScriptComponent {
public:
    std::vector<SoundClip> footstepConcrete, footstepConcreteSticky, footstepGrus, footstepWater;
    bool isWalking = true;
    bool walkGrus = false, walkWater = false;  ///< gravel wins over water
    Ref<SceneObject> headBob;
    bool day2 = false, day3 = false;

    void step();
    void walk();
    void stopwalk();

private:
    const std::vector<SoundClip>& takesForGround() const;
};

}  // namespace player
