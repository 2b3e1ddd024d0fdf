#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace player {

/// Blood over the view. Each of the three overlays comes up at once, stays for three seconds and drains away by itself,
/// whatever becomes of the day.
class playerInBeartrap : public ScriptComponent {
public:
    Ref<Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
    Ref<SceneObject> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;  ///< on while each shows
    bool bloodON = false, bloodHitON = false, bloodBitenON = false;                       ///< it is draining away

    void onFrame() override;

    /// A trap, a fall, a rat or a finger in the fan.
    void playerStuck();
    /// Her blow. Called as she swings, it shows as the bat lands.
    void playerHit();
    /// The spider.
    void playerBiten();

    TimedRoutine stuckTimer() { return hold(bloodScreenTexture, bloodON, 0); }
    TimedRoutine hitTimer() { return hold(bloodScreenHitTexture, bloodHitON, 0.8f); }
    TimedRoutine bitenTimer() { return hold(bloodScreenBitenTexture, bloodBitenON, 0); }

private:
    void show(TimedRoutine timer, Image& image);
    TimedRoutine hold(Ref<SceneObject> overlay, bool& draining, float delay);
};

}  // namespace player
