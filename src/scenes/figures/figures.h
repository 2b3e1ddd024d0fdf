#pragma once

#include <vector>

#include "art/figures/skeleton.h"
#include "platform/scene/scene_object.h"

namespace scenes {

/// A figure standing at an object's origin and facing along it.
struct Figure {
    platform::Ref<platform::SceneObject> skin;   ///< has its MeshRenderer, with the contact shadow
    platform::Ref<platform::SceneObject> bones;  ///< has its ClipAnimation, with all its clips; none is playing
    std::vector<platform::Ref<platform::SceneObject>> joints;  ///< below `bones`, in its skeleton's order
    platform::Ref<platform::SceneObject> eyes;                 ///< Vorma only: has the renderer that scripts recolour

    /// One of a woman's joints.
    platform::SceneObject& joint(art::figures::bone::Index which) const { return *joints[which]; }
};

/// Adds the children "VormaSkin" and "VormaBone" to `body`. Her clips are described in art/figures/vorma_clips.h.
Figure addVorma(platform::SceneObject& body);

/// Adds "MerovelSkin" and "MerovelBone". Her head joint has a ClipAnimation of its own, with "ManiacHeadAnim".
Figure addMerovel(platform::SceneObject& body);

/// Adds "SpiderSkin" and "SpiderBone", with the clips of art/figures/spider.h. `joints` follow
/// `art::figures::spiderSkeleton()`.
Figure addSpider(platform::SceneObject& body);

}  // namespace scenes
