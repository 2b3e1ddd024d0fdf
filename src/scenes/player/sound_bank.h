#pragma once

#include "platform/scene/scene.h"

namespace scenes {

/// "SoundEffects", with all its clips.
platform::SceneObject& buildSoundBank(platform::Scene& scene);

}  // namespace scenes
