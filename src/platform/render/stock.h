#pragma once

#include "platform/assets/mesh_data.h"

/// The few pictures and shapes that the renderer makes for itself.
namespace platform {

/// White, fading from the middle to nothing at the edge.
TextureData softSpot();
/// A ball of radius 1, seen from inside and mapped as SceneLook::sky describes.
MeshData skyDome();
/// Ever smaller copies, down to one pixel. Clear pixels lend them no colour, so cut-outs get no dark fringe.
std::vector<TextureData> mipmapsOf(const TextureData& picture);

}  // namespace platform
