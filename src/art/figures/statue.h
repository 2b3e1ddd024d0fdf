#pragma once

#include <array>
#include <span>

#include "art/figures/skeleton.h"
#include "platform/assets/mesh_data.h"
#include "platform/assets/texture_data.h"

/// Vorma frozen through, as the freeze trap leaves her: her own body under a skin of ice, in four pieces that break
/// apart.
namespace art::figures {

namespace statue {
enum Piece : int { top, head, leftArm, rightArm, count };
}

/// Which piece the flesh of a joint goes with: the head takes the neck and the braid, each arm its hand.
statue::Piece statuePieceOf(bone::Index joint);

/// The rime on the ice: frost feathers, crazing and glassy patches. It tiles, and is multiplied into the colours that
/// her own paint leaves under the ice.
platform::Material statueRime();

/// What the figure's meshes become in the statue.
struct FrozenFigure {
    const platform::MeshData& body;      ///< skinned, with her hair as its second material
    const platform::TextureData& paint;  ///< the body's texture, which shows faintly through the ice
    const platform::MeshData& eyes;      ///< in the head joint's coordinates
};

/// Bends her body by `joints` (in the figure's coordinates, in the skeleton's order) and cuts it into the pieces. Each
/// piece is in the figure's coordinates, moved so that `pivots[piece]` is its origin.
std::array<platform::MeshData, statue::count> frozenPieces(const FrozenFigure& figure,
                                                           std::span<const platform::Mat4> joints,
                                                           const std::array<platform::Vec3, statue::count>& pivots);

}  // namespace art::figures
