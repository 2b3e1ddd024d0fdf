#pragma once

#include "platform/assets/mesh_data.h"

namespace baking {

/// `mesh` with about `triangles` triangles, made of a subset of its vertices. Borders between materials stay put.
platform::MeshData reduced(platform::MeshData mesh, std::size_t triangles);

/// `mesh` without unused vertices, and in the order that is quickest to draw. Blended triangles keep their order.
platform::MeshData tidied(platform::MeshData mesh);

}  // namespace baking
