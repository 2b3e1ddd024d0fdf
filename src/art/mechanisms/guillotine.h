#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The guillotine in the yard. The blade falls in the plane z = 0; the bench lies behind it and a tray in front.
namespace art::guillotine {

inline constexpr std::string_view bladeName = "Blade", leverName = "Lever";
inline constexpr Vec3 bladeRaised{0, 4.3f, 0};
inline constexpr Vec3 leverPivot{1.2f, 2.45f, -0.75f};
inline constexpr float leverLength = 1, leverRaised = -27;  ///< degrees of pitch
/// The bottom of the notch in which a neck, or a melon, lies.
inline constexpr Vec3 notch{0, 1.12f, 0};
/// The middle of the tray's surface.
inline constexpr Vec3 tray{0, 1.05f, 0.65f};

/// All that stands still, with a lantern.
Prop frame();
/// Its origin is at the lowest point of the edge.
platform::MeshRecipe blade();
/// It reaches from its pivot toward +z.
platform::MeshRecipe lever();
/// Two halves that have fallen apart, and room between them for what was inside.
platform::MeshRecipe cutMelon();

/// The lever goes down, the blade strikes at 0.9 s, and a counterweight has both up again at 2.4 s.
platform::ClipRecipe stroke();

}  // namespace art::guillotine
