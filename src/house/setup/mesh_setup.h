#pragma once

#include "common/script.h"

namespace house {

/// Merges the meshes at and below its object into one of that object's own, in world coordinates and in the first
/// material that it meets, and switches the parts off. The object must have a MeshRenderer.
class CombineMesh2 : public ScriptComponent {
public:
    void onStart() override;
};

/// The same, and the merged mesh collides.
class CombineMesh : public CombineMesh2 {
public:
    void onStart() override;
};

/// Has what is at and below its object drawn just after the other opaque things.
class InvinsibleObj : public ScriptComponent {
public:
    void onStart() override;
};

}  // namespace house
