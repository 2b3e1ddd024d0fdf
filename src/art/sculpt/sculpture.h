#pragma once

#include <functional>
#include <vector>

#include "art/sculpt/binding.h"
#include "art/sculpt/clay.h"
#include "platform/assets/workshop.h"

namespace art::sculpt {

/// The paint at one point of a surface.
struct Daub {
    Vec3 color{1};     ///< as seen on the screen
    float relief = 0;  ///< height too fine to model, in the piece's units; it is shaded as if lit from above

    void cover(std::uint32_t hex, float share) {
        color = glm::mix(color, Vec3(platform::rgb(hex)), glm::clamp(share, 0.0f, 1.0f));
    }
};

/// Takes a piece's own coordinates to the figure's, so that a face can be modelled in centimetres about its eyes.
struct Placement {
    Pose pose;
    float scale = 1;

    Vec3 toFigure(Vec3 point) const { return pose.apply(point * scale); }
    Vec3 toPiece(Vec3 point) const { return glm::inverse(pose.rotation) * (point - pose.position) / scale; }
};

/// A part of a figure that is meshed as one surface. All its functions and lengths are in its own coordinates.
struct Piece {
    Placement placement;
    Form form;
    Bounds bounds;
    float cell;  ///< the finest feature that is meshed
    std::size_t triangles;
    std::function<Vec3(Vec3)> magnify;  ///< optional: what it enlarges keeps more of the triangles
    std::function<Daub(Vec3)> paint;
    float detail = 1;  ///< pixels to the figure's unit, against the other pieces
    float shine = 0;   ///< pieces of equal shine share a material slot
    Binding binding;   ///< for all pieces of a sculpture, or for none
};

/// Pieces that share one painted texture and shade each other.
struct Sculpture {
    std::vector<Piece> pieces;
    glm::ivec2 textureSize{1024, 1024};

    /// The reduced, unwrapped and weighted mesh, without a skeleton. `material` should show `texture`.
    platform::MeshData mesh(const platform::Workshop& workshop, platform::Material material) const;
    /// The paint, with occlusion and all the shape that reduction lost shaded into it.
    platform::TextureData texture(const platform::Workshop& workshop) const;
};

}  // namespace art::sculpt
