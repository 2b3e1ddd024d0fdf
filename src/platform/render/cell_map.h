#pragma once

#include <optional>
#include <vector>

#include "platform/render/cell.h"
#include "platform/render/view.h"

namespace platform {

/// How a cell, or a thing in it, is seen.
struct Sighting {
    Window window;                                ///< empty when it is not seen
    int depth = std::numeric_limits<int>::max();  ///< the fewest portals between it and the eye

    static Sighting direct() { return {Window::whole(), 0}; }
    void add(const Sighting& other) {
        window.add(other.window);
        depth = std::min(depth, other.depth);
    }
};

/// The cells and portals that a scene has when this is made: what is where, and what is seen from where.
/// Cells are known by their index.
class CellMap {
public:
    explicit CellMap(const Scene& scene);

    std::optional<int> indexOf(const Cell* cell) const;
    std::vector<int> cellsTouching(const Bounds& box) const;
    /// The active cell that holds `point`, or else the nearest; none when there is no active cell.
    std::optional<int> cellNear(Vec3 point) const;

    /// Follows the open portals from the eye's cell, each narrowing the window. From outside every cell all are seen.
    void look(const View& view);
    /// These two tell of the last look. What is in no cell counts as seen.
    Sighting sightingOf(std::span<const int> cells) const;
    bool anyOutdoors(std::span<const int> cells) const;
    Window windowOnSky() const;

    /// The light on a thing that fills `box`; none without probes. Each side is lit from just outside the box, so the
    /// two faces of a shut door get the light of their own rooms, and the front of a shut drawer is not black.
    std::optional<AmbientCube> lightAround(const Bounds& box) const;
    /// Where the highlights in a cell come from: the moon or its strongest lamp.
    Vec3 mainLamp(int cell) const { return nodes_[cell].mainLamp; }

private:
    struct Exit {
        Ref<Portal> portal;
        int to;
    };
    struct Node {
        Ref<Cell> cell;
        std::vector<Bounds> volume;
        Vec3 mainLamp;
        bool outdoors;
        std::vector<Exit> exits;
        Sighting sighting;

        float distanceTo(Vec3 point) const;
    };

    void enter(int cell, const Sighting& sighting, const View& view);

    std::vector<Node> nodes_;
};

}  // namespace platform
