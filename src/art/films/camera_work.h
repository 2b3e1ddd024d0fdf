#pragma once

#include "platform/animation/clip_data.h"

/// How the camera moves in the films that end a run. Times are those of art/sounds/films.h.
namespace art::films {

/// Every move fires it on its first frame.
inline constexpr std::string_view action = "action";
/// Fired once, at the moment that the move's own comment names.
inline constexpr std::string_view cue = "cue";

/// From the top step of the cellar stairs, which go down 6 in 9 toward +z. He faces her, and is knocked down them.
/// The cue is for her swing.
platform::ClipRecipe downTheStairs();
/// From the floor under his head, with the stairs toward -z. He looks away, and when he looks back she is there.
platform::ClipRecipe atTheStairFoot();
/// In the guillotine's coordinates. He lies on his back under the blade, and she stands toward +x.
platform::ClipRecipe underTheBlade();
/// From the sill of the broken gable, with the drop toward +z. The cue is his first look down.
platform::ClipRecipe offTheGable();

/// In the farmstead's coordinates. He backs away through the gate.
platform::ClipRecipe downTheLane();
/// For half speed. It closes in on the small grave, and the cue comes just before Merovel fades.
platform::ClipRecipe towardTheGrave();
/// Moves her, and not the camera: from the porch to his face in one second, a jump at a time.
platform::ClipRecipe upToTheLens();
/// Moves her up the lane to the porch, at `homewardSpeed`.
platform::ClipRecipe homeward();
inline constexpr float homewardSpeed = 0.72f;

}  // namespace art::films
