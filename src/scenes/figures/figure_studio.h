#pragma once

#include "platform/application.h"

namespace scenes {

/// Defines a scene that is no part of the game: a bare floor on which the tour photographs the two women.
void defineFigureStudio(platform::Application& app);

}  // namespace scenes
