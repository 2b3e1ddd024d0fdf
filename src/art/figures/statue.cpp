/*
 * Bakes one pose of the skinned figure into four rigid meshes with icy materials. The body is bent
 * by the joints, each triangle is recoloured and handed to the piece its joint belongs to, and the
 * eyes join the head. Last, each piece is moved to its own pivot. The body's original vertices and
 * the bent ones share one numbering throughout, which lets a corner's index look up either.
 */
#include "art/figures/statue.h"

#include "art/paint/canvas.h"
#include "art/paint/noise.h"
#include "art/paint/wear.h"
#include "platform/render/skinning.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace paint;

/// Across her paint, which covers her whole body once: the rime is finer than that.
constexpr Vec2 rimeRepeats{8, 4};

/// Deep ice where she was dark, pale where she was light, with a little of her own hue left in it.
Rgba8 underIce(Rgba8 painted) {
    // Brightness picks a place between deep and pale ice, then 15% of the paint is mixed back in.
    // Black has light 0, so it takes the deep ice and ends at about (0.26, 0.37, 0.51).
    const Vec3 colour = Vec3(painted.r, painted.g, painted.b) / 255.0f;
    const float light = glm::dot(colour, Vec3(0.3f, 0.59f, 0.11f));
    const Vec3 ice = glm::mix(Vec3(0.3f, 0.44f, 0.6f), Vec3(0.9f, 0.96f, 1.0f), std::pow(light, 0.75f));
    return toBytes(Color(glm::mix(ice, colour, 0.15f), 1));
}

// Takes the nearest texel without blending. The clamp holds the edge instead of wrapping: at a
// width of 2048, u = 1 would give column 2048 and is held to 2047.
Rgba8 sample(const TextureData& texture, Vec2 uv) {
    const int x = glm::clamp(int(uv.x * float(texture.width)), 0, texture.width - 1);
    const int y = glm::clamp(int(uv.y * float(texture.height)), 0, texture.height - 1);
    return texture.at(x, y);
}

/// The hair is glazed rather than rimed, and keeps its ribbons' shape.
Material glazed(Material hair) {
    hair.color = Color(0.78f, 0.9f, 1.0f, 0.95f);
    hair.glow = Vec3(0.04f, 0.06f, 0.09f);
    hair.shine = 0.8f;
    return hair;
}

// Sorts triangles into pieces, copying to each piece only the vertices it uses. For each piece,
// remap turns a body vertex's index into the piece's own, with ~0u for one not copied yet. A
// vertex on a cut is used by both sides, so each gets its own copy.
struct Cutter {
    std::array<MeshData, statue::count> pieces;
    std::array<std::vector<std::uint32_t>, statue::count> remap;

    explicit Cutter(std::size_t vertices) {
        for (auto& map : remap) map.assign(vertices, ~0u);
    }

    // A vertex is copied as it stands when the piece first uses it, so its colour and uv must be
    // final before this call. Later triangles of the piece reuse that copy, whatever their
    // material.
    void addTriangle(statue::Piece piece, const Material& material, std::span<const Vertex> from,
                     const std::uint32_t (&corners)[3]) {
        MeshData& mesh = pieces[piece];
        auto& indices = mesh.partFor(material).indices;
        for (const std::uint32_t corner : corners) {
            std::uint32_t& mapped = remap[piece][corner];
            if (mapped == ~0u) {
                mapped = std::uint32_t(mesh.vertices.size());
                mesh.vertices.push_back(from[corner]);
            }
            indices.push_back(mapped);
        }
    }
};

}  // namespace

statue::Piece statuePieceOf(bone::Index joint) {
    using namespace bone;
    constexpr std::pair<Index, statue::Piece> loose[] = {{neck, statue::head},
                                                         {head, statue::head},
                                                         {jaw, statue::head},
                                                         {tress1, statue::head},
                                                         {tress2, statue::head},
                                                         {tress3, statue::head},
                                                         {armLeft, statue::leftArm},
                                                         {forearmLeft, statue::leftArm},
                                                         {handLeft, statue::leftArm},
                                                         {fingers, statue::leftArm},
                                                         {fingertips, statue::leftArm},
                                                         {armRight, statue::rightArm},
                                                         {forearmRight, statue::rightArm},
                                                         {handRight, statue::rightArm},
                                                         {weapon, statue::rightArm}};
    for (const auto& [looseJoint, piece] : loose) {
        if (looseJoint == joint) return piece;
    }
    // Joints not listed above, such as the hips, chest, legs and hems, stay with the top piece.
    return statue::top;
}

Material statueRime() {
    return {.texture = {"figure/vorma_rime",
                        [] {
                            const Noise noise{{512, 512}, 0x1ce};
                            Canvas canvas(noise.clouds(6, 0.7f) * 0.06f + 0.6f, {0xc4ced8, 0xecf2f8});
                            // The streaks show only where their noise passes 0.8, and even at full
                            // strength cover just half of what lies beneath.
                            canvas.cover(ink(0xf6f9fc), ramp(0.8f, 1.8f, noise.other(1).streaks(24, 8, 0.8f)) * 0.5f);
                            canvas.cover(ink(0xffffff), specks(noise, 1400, 1.0f));
                            canvas.cover(ink(0xa4b4c2, 0.5f), crazing(noise, 9) * 0.5f + cracks(noise, 4, 0.4f));
                            return canvas.emboss(noise.other(2).clouds(16, 0.8f) * 1.2f, 0.35f, 0.04f).texture();
                        }},
            .glow = Vec3(0.05f, 0.07f, 0.1f),
            .shine = 0.85f,
            .tileSize = 1};
}

std::array<MeshData, statue::count> frozenPieces(const FrozenFigure& figure, std::span<const Mat4> joints,
                                                 const std::array<Vec3, statue::count>& pivots) {
    std::vector<Vertex> bent;
    Skin(figure.body).bend(joints, bent);
    const Material rime = statueRime();
    Cutter cutter(bent.size());
    for (std::size_t slot = 0; slot < figure.body.parts.size(); ++slot) {
        const MeshPart& part = figure.body.parts[slot];
        // Hair is told apart by its blending alone, so an opaque hair material would be rimed like
        // skin.
        const bool isHair = part.material.blending != Blending::opaque;
        const Material material = isHair ? glazed(part.material) : rime;
        for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const std::uint32_t corners[3] = {part.indices[i], part.indices[i + 1], part.indices[i + 2]};
            const VertexSkin& skin = figure.body.skin[corners[0]];
            // The first joint of the first corner decides for the whole triangle. Triangles are
            // thus never split, and the break follows the mesh's edges.
            const auto piece = statuePieceOf(bone::Index(skin.joints[0]));
            for (const std::uint32_t corner : corners) {
                if (isHair) continue;
                // Both lines read the body's vertices, not the bent ones, because neighbouring
                // triangles visit a corner again. Scaling the bent uv in place would compound: u =
                // 0.5 would become 4, then 32.
                bent[corner].color = underIce(sample(figure.paint, figure.body.vertices[corner].uv));
                bent[corner].uv = figure.body.vertices[corner].uv * rimeRepeats;
            }
            cutter.addTriangle(piece, material, bent, corners);
        }
    }
    // The first part's material serves for all the eyes' parts, so the eyes need at least one
    // part.
    Material eyes = figure.eyes.parts.front().material;
    eyes.glow = Vec3(0.1f, 0.14f, 0.2f);
    eyes.color = Color(0.7f, 0.85f, 1.0f, 1);
    MeshData frostedEyes = figure.eyes;
    for (MeshPart& part : frostedEyes.parts) part.material = eyes;
    // The head's matrix brings the eyes from its coordinates into the figure's, where the pieces
    // lie. They must be added before the pivots are taken off, so that they move with the head.
    cutter.pieces[statue::head].append(frostedEyes, joints[bone::head]);

    for (int piece = 0; piece < statue::count; ++piece) {
        for (Vertex& vertex : cutter.pieces[piece].vertices) vertex.position -= pivots[piece];
    }
    return cutter.pieces;
}

}  // namespace art::figures
