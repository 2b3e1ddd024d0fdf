#pragma once

#include "art/locks/padlocks.h"
#include "common/script.h"
#include "platform/assets/sound_data.h"
#include "platform/render/viewpoint.h"

/// What the locks are put together from.
namespace scenes::hardware {

using namespace common;

/// A child that is only drawn.
SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& local = {});
/// Lets the player's look find `object` within `box`, without his bumping into it.
void makeTarget(SceneObject& object, std::string_view tag, const Bounds& box);
/// Gives `object`, which has its collider, a body that stays put until it is let fall. It then lands with that sound,
/// which Vorma does not heed, and lies in nobody's way. `extent` is the box around it.
void makeDroppable(SceneObject& object, const Bounds& extent, const SoundRecipe& landing);
/// Tagged and droppable.
SceneObject& hangPadlock(SceneObject& parent, std::string_view tag, const art::locks::Padlock& padlock, Vec3 at);
void addClip(SceneObject& object, std::string name, const ClipRecipe& clip);
/// For the tour: a picture "lock-NAME". The points are in the coordinates of `frame`.
Viewpoint& addView(SceneObject& frame, std::string_view name, Vec3 from, Vec3 toward);
/// Runs the game until what has been set moving for a picture is at rest.
void letSettle(Application& app);

}  // namespace scenes::hardware
