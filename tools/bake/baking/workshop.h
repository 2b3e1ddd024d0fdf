#pragma once

#include "baking/meshes.h"
#include "platform/assets/workshop.h"

namespace baking {

/// The workshop with all its tools.
class FullWorkshop : public platform::Workshop {
public:
    /// Stamping this file covers the code of every tool.
    static constexpr std::string_view source = __FILE__;

    platform::MeshData reduce(platform::MeshData mesh, std::size_t triangles) const override {
        return reduced(std::move(mesh), triangles);
    }
};

}  // namespace baking
