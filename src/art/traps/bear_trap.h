#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// A leg-hold trap, 0.8 across its open jaws and 1.5 over its springs, which lie along x. The same trap serves the
/// menu, the house and the last fall, in iron or, in the nightmare, grown of flesh and bone.
namespace art::bearTrap {

enum class Kind { iron, living };

/// Both jaws turn about the x axis at this point of the base.
inline constexpr Vec3 hinge{0, 0.07f, 0};
/// The pitch of a jaw that has sprung; an open one has none.
inline constexpr float shutPitch = -78;
/// The parts that the clips move: the whole trap, which hops as it springs, and its two jaws under it.
inline constexpr std::string_view bodyPart = "TrapBody", nearJaw = "JawNear", farJaw = "JawFar";

/// The frame, the pan, the springs and a length of chain.
platform::MeshRecipe base(Kind kind = Kind::iron);
/// It lies open toward +z, from its origin at the hinge. The other jaw is the same, turned by a yaw of 180.
platform::MeshRecipe jaw(Kind kind = Kind::iron);
/// The whole trap in one piece, for a scene in which it never moves.
void build(const Shape& shape, Kind kind, float jawPitch);

/// The jaws slam shut, rebound a little and the trap hops on the floor. 0.5 s.
platform::ClipRecipe snapShut();
/// The living trap pants and flexes its jaws, and at each swell of its body passes the event `breathEvent`. A loop of
/// 3 s.
platform::ClipRecipe writhing();
inline constexpr std::string_view breathEvent = "Breathes";

}  // namespace art::bearTrap
