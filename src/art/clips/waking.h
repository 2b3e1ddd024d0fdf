#pragma once

#include "platform/animation/clip_data.h"

namespace art::clips {

enum class Waking {
    dazed,     ///< he stares at the rafters, and makes out the room bit by bit
    startled,  ///< he jolts upright, and looks for her
    hurt,      ///< he rolls over, hangs his head, and needs two tries to stand
};

/// The event at which he begins to get out of bed.
inline constexpr std::string_view gettingUp = "gettingUp";

/// Eleven seconds of the descendant "Eye", in the cot's coordinates (z towards its foot), from the pillow over the left
/// side to `standing`.
platform::ClipRecipe waking(Waking how, const platform::Pose& standing);

/// The camera under the player's head is struck aside and falls to the floor. Its first frame is the rest pose.
platform::ClipRecipe collapse();

}  // namespace art::clips
