/*
 * Makes functions that tell which joints pull at a point, and boils such pulls down to the four
 * byte weights of a vertex.
 */
#include "art/sculpt/binding.h"

#include <algorithm>

namespace art::sculpt {

Binding boundTo(int joint) {
    return [joint](Vec3) { return std::vector<Pull>{{joint, 1}}; };
}

Binding boundByNearness(std::vector<Flesh> flesh) {
    return [flesh = std::move(flesh)](Vec3 point) {
        std::vector<Pull> pulls;
        for (const Flesh& part : flesh) {
            const Vec3 nearest = glm::mix(part.from, part.to, shareAlong(point, part.from, part.to));
            const float falloff = (glm::distance(point, nearest) - part.radius) / part.softness;
            // The strength is 1 on the capsule's surface and more inside. The cap of 60 keeps
            // distant pulls above zero, so that toWeights has a total to divide by.
            pulls.push_back({part.joint, std::exp(-std::min(falloff, 60.0f))});
        }
        return pulls;
    };
}

platform::VertexSkin toWeights(std::vector<Pull> pulls) {
    std::ranges::stable_sort(pulls, std::greater(), &Pull::strength);
    pulls.resize(4, {0, 0});
    const float faint = pulls[0].strength * 0.03f;
    float total = 0;
    // Subtracting lets a pull fade out instead of dropping: 1, 0.5 and 0.02 become 0.97, 0.47 and
    // 0.
    for (Pull& pull : pulls) total += pull.strength = std::max(pull.strength - faint, 0.0f);

    platform::VertexSkin skin;
    for (int i = 0; i < 4; ++i) skin.joints[i] = std::uint8_t(pulls[i].joint);
    for (int i = 1; i < 4; ++i) {
        skin.weights[i] = std::uint8_t(255 * pulls[i].strength / total);
        // The others round down and the strongest keeps the rest: 83 leaves it 172. This relies on
        // a new skin starting with 255 here.
        skin.weights[0] -= skin.weights[i];
    }
    return skin;
}

}  // namespace art::sculpt
