#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace platform {

class ClipAnimation;

/// Keeps a walking figure's feet where they come down. It sits beside the figure's ClipAnimation and works on what the
/// clips leave, once a frame, after every clip has posed its figure, in the poses that are drawn:
/// - it shows the walking clip at the rate that makes its stride cover the ground that the figure really covers, while
///   the clip's speed stays as it was set and reads back so;
/// - it holds a foot that bears weight still on the floor, and turned as it came down, however the body moves and
///   turns over it, bending the leg to reach it; the foot goes its own way again as it lifts, and is back in the
///   clip's stride by the middle of its swing;
/// - while a standing clip shows, both feet stand, and one steps round when the body has turned too far over it.
/// A leg that cannot reach its foot lowers the hips. A body that jumps or turns at once, as a script may make it,
/// leaves its feet where the clip puts them. Switched off, it leaves the walking clip at its own speed.
class PlantedFeet : public Component {
public:
    struct Leg {
        Ref<SceneObject> thigh, shin, foot;  ///< the joints at the hip, the knee and the ankle
        Vec3 toe{0};                         ///< the point that it rolls about, in the ankle joint's coordinates
        float footfall = 0;                  ///< the share of a stride at which it comes down
        float bearing = 0.5f;                ///< the share of a stride for which it bears weight
    };

    std::string walking;  ///< a clip that loops on the spot
    float pace = 1;       ///< ground that `walking` covers in a second at speed 1
    int strides = 1;      ///< that `walking` holds, each alike
    std::vector<std::string> standing;
    std::vector<Leg> legs;

    /// Degrees that a held foot may stay turned from where the clip would turn it; beyond that it pivots on its toe.
    float mostTwist = 40;
    /// Turned that far, or the clip that far from it, a standing foot steps round.
    float steppingTwist = 30, steppingReach = 0.25f;
    float stepSeconds = 0.3f, stepHeight = 0.1f;

private:
    friend class Animation;

    struct Hold {
        bool held = false;
        Vec3 toe{0};               ///< where it is held, in the world
        Quat heading{1, 0, 0, 0};  ///< the body's turn that the foot keeps, about the vertical
        Vec3 offset{0};            ///< from the clip's ankle, fading as it lifts
        Quat twist{1, 0, 0, 0};    ///< from the clip's foot, fading with `offset`
        float fade = 0, fadeSeconds = 0, lift = 0;
    };

    void onEnable() override;
    void onDisable() override;

    void beforeClips(float elapsed);
    void afterClips(float elapsed);
    /// Where the ankle goes, and how the foot is turned, if not as the clip has it.
    std::optional<Pose> place(std::size_t index, float weight, bool bearing, float elapsed);
    bool inContact(const Leg& leg) const;

    ClipAnimation* clips() const;

    std::vector<Hold> legs_;
    Pose body_;
    bool seen_ = false, jumped_ = false;
    float groundSpeed_ = 0, drop_ = 0;
};

}  // namespace platform
