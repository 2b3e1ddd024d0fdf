#pragma once

#include "platform/scene/scene.h"

namespace scenes::front {

/// The consent question, the main menu, the help, the options and the loading screen, before a lit room.
void buildMenu(platform::Scene& scene);

}  // namespace scenes::front
