#pragma once

#include "platform/application.h"

namespace scenes {

/// Defines a scene that is no part of the game: a bare floor on which the tour photographs the figures and the items.
void defineFigureStudio(platform::Application& app);

}  // namespace scenes
