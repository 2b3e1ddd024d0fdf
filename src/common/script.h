#pragma once

/// What nearly every script needs, and the names of `platform` and `common` inside each folder's namespace.

#include "common/layers.h"
#include "common/settings.h"
#include "common/tags.h"
#include "platform/animation/clip_animation.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace common {
using namespace platform;

inline bool isPlayer(const Collider& collider) {
    return collider.tag() == tags::player;
}
}  // namespace common

namespace antagonist {
using namespace common;
}
namespace daycycle {
using namespace common;
}
namespace frontend {
using namespace common;
}
namespace house {
using namespace common;
}
namespace player {
using namespace common;
}
