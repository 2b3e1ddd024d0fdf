#pragma once

#include "platform/assets/assets.h"
#include "platform/ui/look.h"

namespace art {

/// Dark plates with a painted edge, which stretch to any rectangle.
enum class Plate { panel, button, list, keyCap, sliderBar };

platform::Sprite plate(platform::Assets& assets, Plate which);

/// Every scene that shows text or controls hands this to Interface::setTheme.
platform::Theme interfaceTheme(platform::Assets& assets);

}  // namespace art
