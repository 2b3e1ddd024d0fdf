#pragma once

#include <functional>
#include <vector>

#include "art/sculpt/clay.h"
#include "platform/assets/mesh_data.h"

namespace art::sculpt {

struct Pull {
    int joint;
    float strength;
};

/// Which joints move a point of the surface, and how strongly against each other.
using Binding = std::function<std::vector<Pull>(Vec3)>;

/// The flesh that one joint moves: a capsule, beyond which its pull falls to a third with every `softness`.
struct Flesh {
    int joint;
    Vec3 from, to;
    float radius, softness;
};

Binding boundTo(int joint);
Binding boundByNearness(std::vector<Flesh> flesh);

/// The four strongest pulls as weights that add up to 255. Faint ones are dropped.
platform::VertexSkin toWeights(std::vector<Pull> pulls);

}  // namespace art::sculpt
