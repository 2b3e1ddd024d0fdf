#pragma once

#include "platform/physics/physics.h"

namespace common::layers {

inline constexpr int world = 0;
/// The player's capsule and what he carries: his own look rays pass through it.
inline constexpr int player = 8;
/// Solid to rays and to nothing else: a target that is seen but not bumped into.
inline constexpr int seenOnly = 9;
/// Her body. Her own line of sight passes through it.
inline constexpr int vormaBody = 10;
/// Zones that nothing but the player sets off.
inline constexpr int meetsPlayerOnly = 11;
/// Loose things that lie on the world and that the player does not trip over.
inline constexpr int item = 12;
/// A bolt in flight, which goes into her body rather than glancing off it, and leaves the crossbow without touching
/// him.
inline constexpr int bolt = 13;
/// Solid to rays that look for everything, such as a shot, and to nothing else: the player's look passes through.
inline constexpr int shotOnly = 14;
/// A trap on the floor. Vorma walks through it, where it would be shoved about by her body.
inline constexpr int trap = 15;
/// Merovel's sensor and the zones that send her away, which meet nothing else.
inline constexpr int merovelSensor = 16;

/// Fills in the table of what meets what.
inline void arrange(platform::Physics& physics) {
    physics.setLayerMeets(seenOnly, 0);
    physics.setLayerMeets(shotOnly, 0);
    physics.setLayerMeets(meetsPlayerOnly, platform::layerBit(player));
    physics.setLayersMeet(item, player, false);
    physics.setLayersMeet(bolt, player, false);
    physics.setLayersMeet(bolt, vormaBody, false);
    physics.setLayersMeet(trap, vormaBody, false);
    physics.setLayerMeets(merovelSensor, platform::layerBit(merovelSensor));
}

}  // namespace common::layers
