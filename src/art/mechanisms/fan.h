#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The lumber loft's old electric exhaust fan: a deep wooden box on the wall, open at the front, with a motor hung in
/// an iron spider at its middle and four sheet blades on the motor's shaft. Its back is on the wall at the origin, and
/// it faces +z.
namespace art::fan {

/// The box's outside; whatever sits inside it is behind the blades.
inline constexpr Vec3 boxSize{2.3f, 2.3f, 0.8f};
inline constexpr float bladeReach = 1.0f;
/// The shaft's end, where the blades turn.
inline constexpr Vec3 hub{0, 0, 0.66f};
/// The motor's terminal box, on its right side, where the cable comes out.
inline constexpr Vec3 terminal{0.3f, 0.1f, 0.32f};
/// The child that turns.
inline constexpr std::string_view blades = "Blades";

/// The top of the box's bottom board, below the shaft: a shelf behind the blades.
inline constexpr float floorHeight = -boxSize.y / 2 + 0.08f;

/// The box, the spider and the motor. Its boards are solid.
Prop housing();
/// About the shaft along z, at its origin.
platform::MeshRecipe bladeSet();
/// A turn every 0.3 s. Loops.
platform::ClipRecipe spinning();

}  // namespace art::fan
