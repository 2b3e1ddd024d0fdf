#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The study's hidden ways and the upper floor's book wall: a piece of panelled wall on hinges and the worn rosette
/// that lets it go, a bookcase on a rail and the painting that draws it aside, and a wall of books that lacks one.
namespace art::secretWays {

/// Fills a secret opening through the whole thickness of its wall, a little short of its width and height.
inline constexpr Vec2 panelGap{0.04f, 0.04f};
inline constexpr float littleDegrees = 11, openDegrees = 88;

/// `size` through the wall. It stands on its origin, at the hinge on the face that it shows, toward -z, where it looks
/// like the wall that it stands in; it reaches toward -x, and back toward +z through the wall.
platform::MeshRecipe panel(Vec3 size, const platform::Material& paper, const platform::Material& wainscot,
                           const platform::Material& trim);
/// A carved rosette, 0.3 across, that stands out of the wall toward +z; its boss has been pressed shiny.
platform::MeshRecipe rosette();
inline constexpr Vec3 rosetteSize{0.3f, 0.3f, 0.07f};

/// Turn about the hinge: the catch gives, 0.8 s; then the whole swing, 2.0 s. The second begins where the first ends.
platform::ClipRecipe panelGives();
platform::ClipRecipe panelSwings();

/// The bookcase before the study's niche: on the floor, its front toward +z.
inline constexpr float bookcaseWidth = 2.9f, bookcaseDepth = 0.7f, bookcaseSlide = 3.2f;
Prop nicheBookcase();
/// Rolls toward +x on its hidden rail. 2.3 s.
platform::ClipRecipe bookcaseRolls();

/// The painting that works the rail, hung on the wall from its origin, and the way it swings down on its left hook
/// and stays there. 0.9 s.
inline constexpr Vec2 leverPaintingSize{1.5f, 1.15f};
Prop leverPainting();
platform::ClipRecipe paintingSwings();

/// Shelves of books that fill a secret opening, as seen from the room they face (+z); the back is bare boards. The
/// gap on the third board is just one book wide.
inline constexpr Vec3 bookWallSize{2.34f, 4.06f, 0.62f};
inline constexpr float gapBoard = 2, gapAt = 0.15f, gapWidth = 0.16f;
Prop bookWall();
/// The one book, upright in the gap: on its origin at the foot of its spine, the spine toward +z.
Prop shelvedBook();
/// Draws back out of the opening by `back`, then slides `along` toward -x. 4.0 s. Its event, at once, is for the sound.
inline constexpr std::string_view startsToSlide = "StartsToSlide";
platform::ClipRecipe bookWallSlides(float back, float along);

}  // namespace art::secretWays
