#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/nav_surface.h"

namespace platform {

/// The live polygons, with holes carved in them. For the navigation service's own use.
class NavMesh {
public:
    using Polygon = std::uint32_t;

    struct Spot {
        Polygon polygon;
        Vec3 point;
    };

    struct Route {
        std::vector<Polygon> corridor;
        Vec3 end;
        bool complete;
    };

    explicit NavMesh(const NavMeshData& data);
    ~NavMesh();

    /// The nearest spot within `reach` on each axis.
    std::optional<Spot> nearest(Vec3 point, Vec3 reach) const;
    /// The spot that somebody at `point` stands on or is nearest to, however far: the floor under a head, say.
    std::optional<Spot> locate(Vec3 point) const;
    Route route(const Spot& from, Vec3 to) const;
    /// The taut string through `corridor`, `from` first; it stops short of `end` when `atMost` points are not enough.
    std::vector<Vec3> corners(std::span<const Polygon> corridor, Vec3 from, Vec3 end, int atMost) const;
    /// As far toward `to` as the mesh's edges allow, sliding along them.
    Spot slide(const Spot& from, Vec3 to) const;

    /// These two take effect at the next commit.
    std::uint32_t carve(Vec3 centre, Vec3 size, float yaw);
    void fill(std::uint32_t hole);
    void commit();
    /// Polygons of an earlier version mean nothing.
    std::uint32_t version() const { return version_; }

private:
    struct Library;

    void noteChange();

    NavSettings settings_;
    std::unique_ptr<Library> library_;
    int pendingChanges_ = 0;
    std::uint32_t version_ = 1;
};

}  // namespace platform
