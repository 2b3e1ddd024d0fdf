#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace frontend {

/// Shows the studio's logo, smears it for an instant on the crack of its sound, and goes on to the menu.
class splashScreenStart : public ScriptComponent {
public:
    SoundClip sound2;
    Ref<Image> kelbrin;                     ///< the logo
    Sprite kelbrinUtsmetad, kelbrinVanlig;  ///< smeared, and as it should be

    void onCreate() override;
    void onStart() override { startRoutine(readyToStart()); }

private:
    TimedRoutine readyToStart();
};

}  // namespace frontend
