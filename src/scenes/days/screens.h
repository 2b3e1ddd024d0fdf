#pragma once

#include "daycycle/morning.h"
#include "player/damage_overlays.h"
#include "scenes/hud/hud.h"

namespace scenes {

/// Blood lies under the controls, the black screen over them, captions over that, and the cover over everything.
namespace screenOrder {
inline constexpr int blood = -1, black = 5, caption = 6, cover = 100;
}

/// Black from edge to edge.
platform::Image& addBlackScreen(const HudParts& hud, std::string_view name, int order);
/// The black screen, the captions, the notices and the blood of the fourth day.
void addMorningScreens(const HudParts& hud, daycycle::startNewDay& days);
void addBloodOverlays(const HudParts& hud, player::playerInBeartrap& overlays);

}  // namespace scenes
