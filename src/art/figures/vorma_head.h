#pragma once

#include "art/figures/anatomy.h"

namespace art::figures {

inline constexpr Complexion vormaComplexion{.skin = 0xc4b8a2, .flush = 0x96625a, .vein = 0x5c6670, .nail = 0x6a5a34};

/// A trace of light of her own, so that she can be made out with her back to every lamp.
inline constexpr Vec3 vormaGlow{0.03f};

/// The centre of her right eyeball and its radius, in the head's coordinates.
inline constexpr Vec3 eyeCentre{3.05f, 0, 5.9f};
inline constexpr float eyeRadius = 1.32f;

/// Her head and neck, and the two rows of teeth.
std::vector<Piece> vormaHead(const Build& build);
/// The shape of the head alone, for hair to fall over.
Form vormaHeadForm();
/// 1 where hair grows on the head, 0 on bare skin.
float scalp(Vec3 point);

}  // namespace art::figures
