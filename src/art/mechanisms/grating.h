#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

namespace art {

/// A gate of rusted bars that covers a crawl hole. Its origin is at the foot of its hinge, and it reaches toward +x.
Prop holeGrating();

/// The grating has sagged onto the floor, and is dragged open toward +z in three heaves.
platform::ClipRecipe gratingDraggedOpen();

}  // namespace art
