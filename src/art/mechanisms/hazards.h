#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The house's traps that are not bear traps: the gas cans that a shot sets off, the rotten boards of the loft and the
/// bell on the landing's tripwire.
namespace art::hazards {

/// A dented bottle of bottled gas, red and rusting: 0.7 across, 1.3 high. It is far too heavy to carry.
inline constexpr Vec3 gasCanSize{0.7f, 1.3f, 0.7f};
platform::MeshRecipe gasCan();
/// What a blast leaves of it: the black bottom, its wall torn into strips that curl outward, and the valve beside it.
platform::MeshRecipe burstGasCan();

/// One of the rotten boards over the loft's hole, `length` along z, 1 wide and 0.1 thick, its top at its origin.
platform::MeshRecipe rottenBoard(float length, int variant);

/// A wire at ankle height from x = -`length` / 2 to x = `length` / 2, between two eyes screwed into the floor, and at
/// the -x end a cord that runs up to the bell `bellHeight` above.
inline constexpr float bellHeight = 3.3f;
platform::MeshRecipe tripwire(float length);

/// The bracket on the wall, from which the bell hangs at `bellPivot`; its origin is on the wall, facing out along +z.
inline constexpr Vec3 bellPivot{0, -0.1f, 0.42f};
platform::MeshRecipe bellBracket();
/// A brass hand bell with its clapper, hanging from its origin.
platform::MeshRecipe bell();
/// "Klocka": jerked by the wire, it swings and rings and comes to rest. 3 s. It turns the object `bellName`.
inline constexpr std::string_view bellName = "Bell";
platform::ClipRecipe bellSwings();

}  // namespace art::hazards
