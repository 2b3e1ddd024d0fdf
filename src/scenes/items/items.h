#pragma once

#include "art/kit/prop.h"
#include "platform/scene/scene.h"
#include "player/items/item.h"

namespace scenes {

using player::Item;

/// Of its objects: its tag, but for "Teddy".
std::string_view itemName(Item item);

/// The item as it lies, with its origin on the ground under its middle: for ghosts, and for parts seen in place.
art::Prop itemProp(Item item);
/// The same as a mesh.
platform::MeshRecipe itemModel(Item item);

/// Lays an item, to be picked up, on the surface at `spot`. It stays where it is put and makes no noise.
platform::SceneObject& layItem(platform::Scene& scene, Item item, const platform::Pose& spot);
/// The same under a parent that may move or be switched off: a group of a layout, a drawer, the bucket.
platform::SceneObject& layItem(platform::SceneObject& parent, Item item, const platform::Pose& local = {});

/// The same as a template, for an item that is laid out during play.
platform::ObjectTemplate lyingItemTemplate(platform::Scene& scene, Item item);

/// Makes `object` an item that falls, with its origin in its middle. It calls her to where it lands by a copy of
/// `noiseMarker`, and comes back if it falls out of the house.
void makeLooseItem(platform::SceneObject& object, Item item, const platform::ObjectTemplate& noiseMarker);

}  // namespace scenes
