/*
 * Turns the pieces of a sculpture into one skinned mesh and one painted texture. Both results
 * start from `unwrappedSurfaces`, which meshes, reduces and unwraps the pieces; they are computed
 * separately, so the paint fits the mesh only if that work gives the same outcome both times.
 * Painting goes triangle by triangle: each pixel is carried back to the unreduced form, coloured
 * and lit there, and darkened where the piece itself or its neighbours crowd in.
 */
#include "art/sculpt/sculpture.h"

#include "art/sculpt/atlas.h"
#include "art/sculpt/meshing.h"

namespace art::sculpt {
namespace {

using namespace platform;

/// The light that is painted in: from above and a little in front, as lamps mostly are.
constexpr Vec3 paintedLight{0.1f, 0.86f, 0.5f};

MeshData reducedSurface(const Piece& piece, const Workshop& workshop) {
    MeshData mesh = meshSurface(piece.form, piece.bounds, piece.cell);
    // The true position rides through the reduction in the normal.
    for (Vertex& vertex : mesh.vertices) {
        // `reduce` sees the magnified shape, in which enlarged regions seem to matter more. The
        // saved position undoes the enlargement afterwards, and `smoothNormals` may overwrite it
        // only then.
        vertex.normal = vertex.position;
        if (piece.magnify) vertex.position = piece.magnify(vertex.position);
    }
    mesh = workshop.reduce(std::move(mesh), piece.triangles);
    for (Vertex& vertex : mesh.vertices) vertex.position = vertex.normal;
    smoothNormals(mesh);
    return mesh;
}

/// One mesh for each piece, in its own coordinates.
std::vector<MeshData> unwrappedSurfaces(const Sculpture& sculpture, const Workshop& workshop) {
    std::vector<MeshData> meshes;
    std::vector<float> detail;
    for (const Piece& piece : sculpture.pieces) {
        meshes.push_back(reducedSurface(piece, workshop));
        // `detail` counts pixels to the figure's unit, but the mesh is in the piece's: at a scale
        // of 0.01, a detail of 2 becomes 0.02.
        detail.push_back(piece.detail * piece.placement.scale);
    }
    unwrap(meshes, detail, sculpture.textureSize);
    return meshes;
}

/// 1 in the open, and less the more that `form` crowds in over a point of its surface, out to 8 steps away.
float openness(const Form& form, Vec3 point, Vec3 normal, float step) {
    // The point may lie a little off the surface, so only the growth from here counts.
    const float here = form(point);
    float sum = 0;
    for (const float reach : {step, 3 * step, 8 * step}) {
        // In the open the distance grows as fast as the step and the share is 1; the factor 1.1
        // forgives a slightly low reading. Growth of half the step gives 0.55.
        sum += glm::clamp((form(point + normal * reach) - here) / reach * 1.1f, 0.0f, 1.0f);
    }
    return sum / 3;
}

// The result refers to `sculpture` and must not outlive it.
Form wholeForm(const Sculpture& sculpture) {
    return [&sculpture](Vec3 point) {
        float nearest = 1;
        for (const Piece& piece : sculpture.pieces) {
            const Vec3 own = piece.placement.toPiece(point);
            // Skips pieces more than 0.15 of the figure's units away. `paintPiece` probes out to 8
            // * 0.014 = 0.112, where a reading of about 0.1 above the start already counts as
            // open, so they would change nothing.
            if (!piece.bounds.grown(0.15f / piece.placement.scale).contains(own)) continue;
            nearest = std::min(nearest, piece.form(own) * piece.placement.scale);
        }
        return nearest;
    };
}

/// The finished colour of the true surface nearest to a point of the reduced one.
Vec3 shadedPaint(const Piece& piece, Vec3 point) {
    Vec3 normal;
    for (int pass = 0; pass < 2; ++pass) {
        normal = outward(piece.form, point, piece.cell * 0.4f);
        // Walks back from the flat triangle to the true surface, at most a cell in each pass. It
        // goes only 0.8 of the way because the distance may be too large.
        point -= normal * glm::clamp(0.8f * piece.form(point), -piece.cell, piece.cell);
    }
    // The form and its normal are in the piece's coordinates, so the light is brought there too.
    const Vec3 light = glm::inverse(piece.placement.pose.rotation) * paintedLight;
    const float facing = glm::dot(normal, light), step = piece.cell * 0.25f;

    const Daub daub = piece.paint(point);
    // Compares the relief here with that a short step toward the light, along the surface. Ground
    // that falls toward the light gives a positive slope and is brightened like a face turned to
    // it.
    const float slope = (daub.relief - piece.paint(point + (light - normal * facing) * step).relief) / step;
    // Runs from 0.88 - 0.42 = 0.46 in shadow to 0.88 + 0.364 = 1.244 in full light.
    const float lit = 0.88f + 0.28f * glm::clamp(facing + slope, -1.5f, 1.3f);
    return daub.color * lit * glm::mix(0.25f, 1.0f, openness(piece.form, point, normal, piece.cell * 1.2f));
}

void paintPiece(const Piece& piece, const MeshData& mesh, const Form& whole, TextureData& texture) {
    std::vector<float> shade;
    for (const Vertex& vertex : mesh.vertices) {
        const Placement& place = piece.placement;
        // Shade from the whole figure is soft, so it is measured at the vertices and blended
        // between them. Creases within the piece are found for each pixel in `shadedPaint`.
        const float open =
            openness(whole, place.toFigure(vertex.position), place.pose.rotation * vertex.normal, 0.014f);
        shade.push_back(glm::mix(0.5f, 1.0f, open));
    }
    const Vec2 size(texture.width, texture.height);
    const std::vector<std::uint32_t>& indices = mesh.parts[0].indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                     &c = mesh.vertices[indices[i + 2]];
        const Vec3 shades{shade[indices[i]], shade[indices[i + 1]], shade[indices[i + 2]]};
        rasterise({a.uv * size, b.uv * size, c.uv * size}, [&](int x, int y, Vec3 shares, bool isInside) {
            // Pixels on the rim of a triangle are painted only while their alpha is still 0, so
            // they cannot overwrite a neighbour's own pixels. Those inside are painted regardless.
            if (x >= texture.width || y >= texture.height || (!isInside && texture.at(x, y).a != 0)) return;
            const Vec3 point = glm::mat3(a.position, b.position, c.position) * shares;
            texture.at(x, y) = toBytes(Color(shadedPaint(piece, point) * glm::dot(shades, shares), 1));
        });
    }
}

}  // namespace

MeshData Sculpture::mesh(const Workshop& workshop, Material material) const {
    MeshData whole;
    std::vector<VertexSkin> skin;
    std::vector<MeshData> surfaces = unwrappedSurfaces(*this, workshop);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        material.shine = piece.shine;
        surfaces[i].parts[0].material = material;
        whole.append(surfaces[i], piece.placement.pose.matrix(Vec3(piece.placement.scale)));
        // Weights are matched to vertices by order alone. If some pieces had a binding and others
        // none, the later weights would slip to the wrong vertices.
        if (!piece.binding) continue;
        for (const Vertex& vertex : surfaces[i].vertices) skin.push_back(toWeights(piece.binding(vertex.position)));
    }
    whole.skin = std::move(skin);
    return whole;
}

TextureData Sculpture::texture(const Workshop& workshop) const {
    // Starts with alpha 0, which `paintPiece` reads as not yet painted. `bleed` therefore has to
    // wait until the last piece is done.
    TextureData texture(textureSize.x, textureSize.y, Rgba8(0));
    texture.repeats = false;
    const std::vector<MeshData> surfaces = unwrappedSurfaces(*this, workshop);
    for (std::size_t i = 0; i < pieces.size(); ++i) paintPiece(pieces[i], surfaces[i], wholeForm(*this), texture);
    bleed(texture);
    return texture;
}

}  // namespace art::sculpt
