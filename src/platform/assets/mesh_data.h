#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/texture_data.h"
#include "platform/core/math.h"

namespace platform {

enum class Blending : std::uint8_t {
    opaque,
    cutout,    ///< holes where alpha is below one half
    alpha,     ///< glass, stains, cobwebs
    additive,  ///< flames, halos, shafts of light; never lit
};

/// How a surface looks: texture × colour × vertex colour × (light + glow).
struct Material {
    TextureRecipe texture;  ///< none is plain white
    Color color{1};
    Vec3 glow{0};     ///< light of its own, linear; 1 shows the texture as painted. It lights nothing else.
    float shine = 0;  ///< 0 is matt, 1 is polished metal or wet
    Blending blending = Blending::opaque;
    bool twoSided = false;
    float tileSize = 2;  ///< for modelling: how many units one repeat of the texture covers

    bool operator==(const Material& other) const {
        return texture.name == other.texture.name && color == other.color && glow == other.glow &&
               shine == other.shine && blending == other.blending && twoSided == other.twoSided;
    }
    void transfer(auto& archive) { archive(texture, color, glow, shine, blending, twoSided); }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Rgba8 color{255};
};

/// The light on a vertex of a baked surface is the light map at `uv` times `factor`. Things too small for texels of
/// their own point at a white texel and carry their light in the factor.
struct VertexLight {
    Vec2 uv{0};
    Rgba8 factor{255};
};

struct VertexSkin {
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};  ///< they add up to 255
};

struct Joint {
    std::string name;
    int parent = -1;  ///< an earlier joint, or -1 for a child of the mesh's own object
    Pose rest;        ///< relative to the parent, in the pose in which the mesh was modelled

    void transfer(auto& archive) { archive(name, parent, rest); }
};

/// The triangles of one material slot. A triangle a, b, c faces the way of cross(b - a, c - a).
struct MeshPart {
    Material material;
    std::vector<std::uint32_t> indices;

    void transfer(auto& archive) { archive(material, indices); }
};

struct MeshData {
    static constexpr std::string_view kind = "mesh";

    std::vector<Vertex> vertices;
    std::vector<MeshPart> parts;
    std::vector<VertexLight> light;  ///< one a vertex, or none: written by the bake
    std::vector<VertexSkin> skin;    ///< one a vertex, or none
    std::vector<Joint> skeleton;

    /// The slot of `material`, added at the end if it is new: slots keep the order of first use.
    MeshPart& partFor(const Material& material);
    /// Adds the vertices and triangles of `other`, moved by `matrix`, which may mirror.
    void append(const MeshData& other, const Mat4& matrix = Mat4(1));
    Bounds bounds() const;
    std::size_t triangleCount() const;
    void transfer(auto& archive) { archive(vertices, parts, light, skin, skeleton); }
};

using MeshRecipe = Recipe<MeshData>;

}  // namespace platform
