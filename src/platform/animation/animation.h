#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

class Application;
class ClipAnimation;
class PlantedFeet;

/// Advances every clip that is playing, once a frame, in scaled time. Feet are planted after all of them.
class Animation {
public:
    explicit Animation(Application& app) : app_(app) {}

    void advance();

    /// Clips that were asked of an object that lacks them, and tracks whose target it lacks: one line each.
    const std::set<std::string>& missingClips() const { return missingClips_; }

private:
    friend class ClipAnimation;
    friend class PlantedFeet;

    Application& app_;
    std::vector<Ref<ClipAnimation>> playing_;
    std::vector<Ref<PlantedFeet>> feet_;
    std::set<std::string> missingClips_;
};

}  // namespace platform
