#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/recipe.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

/// Who a navigation mesh is made for.
struct NavSettings {
    float agentRadius = 0.6f;
    float agentHeight = 3;
    float stepHeight = 0.5f;
    float steepestSlope = 46;
};

/// The walkable ground as layers of square tiles, from which polygons are made afresh wherever an obstacle carves.
struct NavMeshData {
    static constexpr std::string_view kind = "navigation";

    NavSettings settings;
    Vec3 origin{0};
    std::vector<std::string> tileLayers;

    void transfer(auto& archive) { archive(settings, origin, tileLayers); }
};

/// Gives the scene its navigation mesh, which covers every solid collider on a static object. It is loaded from the
/// baked data or, in an application that has none, built when first needed.
class NavSurface : public Component {
public:
    /// `bakedName` is unique in the whole game.
    explicit NavSurface(std::string bakedName, NavSettings settings = {})
        : baked_(std::move(bakedName)), settings_(settings) {}

    const Recipe<NavMeshData>& baked() const { return baked_; }
    /// From the scene as it stands.
    NavMeshData build() const;

private:
    void onEnable() override;
    void onDisable() override;

    Recipe<NavMeshData> baked_;
    NavSettings settings_;
};

}  // namespace platform
