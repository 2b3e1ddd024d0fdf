/*
 * Turns a scene's cells and portals into a graph whose nodes are indexed by position in one
 * vector, and answers what is seen, and how it is lit, from that graph. Volumes, lamps and the
 * outdoors flag are taken once, at construction, while whether a cell runs or a portal is shut is
 * asked anew each time. A look resets the sighting of each node and then floods outward through
 * the portals. The sighting and sky queries read what that flood left, so they need a look first;
 * the light queries do not.
 */
#include "platform/render/cell_map.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace platform {
namespace {

/// Enough to clear a door's leaf or a cabinet's front, and too little to reach through a wall.
constexpr float probeMargin = 0.2f;

// The moon outranks the baked lights. Without either, the lamp hangs 1000 units overhead, so a
// caller always gets a usable position.
Vec3 findMainLamp(const Cell& cell) {
    constexpr float farAway = 1000;
    if (cell.sky.moonColor != Vec3(0)) return cell.sky.towardMoon * farAway;
    const auto strongest =
        std::ranges::max_element(cell.lights, {}, [](const BakedLight& light) { return glm::length(light.color); });
    return strongest == cell.lights.end() ? axis::up * farAway : strongest->position;
}

}  // namespace

float CellMap::Node::distanceTo(Vec3 point) const {
    // A node with no boxes keeps this largest value, and so cellNear can never choose it.
    float nearest = std::numeric_limits<float>::max();
    for (const Bounds& box : volume)
        nearest = std::min(nearest, glm::distance(point, glm::clamp(point, box.min, box.max)));
    return nearest;
}

CellMap::CellMap(const Scene& scene) {
    for (Cell* cell : scene.all<Cell>(true)) {
        const bool outdoors = cell->sky.color != Vec3(0) || cell->sky.moonColor != Vec3(0);
        nodes_.push_back({.cell = cell, .volume = cell->volume, .mainLamp = findMainLamp(*cell), .outdoors = outdoors});
    }
    // Portals come after all the cells, because indexOf searches the nodes made above. A portal
    // with an unknown side is left out; the others become an exit in both directions.
    for (Portal* portal : scene.all<Portal>(true)) {
        const auto first = indexOf(portal->first.pointer()), second = indexOf(portal->second.pointer());
        if (!first || !second) continue;
        nodes_[*first].exits.push_back({portal, *second});
        nodes_[*second].exits.push_back({portal, *first});
    }
}

std::optional<int> CellMap::indexOf(const Cell* cell) const {
    const auto found = std::ranges::find(nodes_, cell, [](const Node& node) { return node.cell.pointer(); });
    // A null argument is turned away even where it would match a node whose own cell pointer is
    // null.
    if (!cell || found == nodes_.end()) return std::nullopt;
    return int(found - nodes_.begin());
}

std::vector<int> CellMap::cellsTouching(const Bounds& box) const {
    std::vector<int> touched;
    for (int i = 0; i < std::ssize(nodes_); ++i) {
        if (std::ranges::any_of(nodes_[i].volume, [&](const Bounds& air) { return air.overlaps(box); })) {
            touched.push_back(i);
        }
    }
    return touched;
}

std::optional<int> CellMap::cellNear(Vec3 point) const {
    std::optional<int> best;
    float nearest = std::numeric_limits<float>::max();
    // The search ends at distance 0, which means the point is inside a cell. On a tie the lower
    // index wins.
    for (int i = 0; i < std::ssize(nodes_) && nearest > 0; ++i) {
        if (!nodes_[i].cell || !nodes_[i].cell->isRunning()) continue;
        if (const float distance = nodes_[i].distanceTo(point); distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

void CellMap::look(const View& view) {
    const std::vector<int> around = cellsTouching({view.eye(), view.eye()});
    for (Node& node : nodes_) node.sighting = around.empty() ? Sighting::direct() : Sighting{};
    for (const int cell : around) enter(cell, Sighting::direct(), view);
}

void CellMap::enter(int cell, const Sighting& sighting, const View& view) {
    Node& node = nodes_[cell];
    // This ends the recursion in a ring of cells. Going from the eye's cell to its neighbour and
    // back would arrive with depth 2 and a window no wider than the whole one already held at
    // depth 0, so it stops.
    const bool nothingNew = node.sighting.window.covers(sighting.window) && node.sighting.depth <= sighting.depth;
    if (nothingNew) return;
    node.sighting.add(sighting);

    for (const auto& [portal, to] : node.exits) {
        if (!portal || !portal->isRunning() || portal->isShut()) continue;
        if (view.distanceTo(portal->opening) > view.farPlane) continue;
        // The window narrows along this one route, not by the union the node has gathered from
        // several.
        const Window narrowed = view.windowOn(portal->opening).within(sighting.window);
        if (!narrowed.empty()) enter(to, {narrowed, sighting.depth + 1}, view);
    }
}

Sighting CellMap::sightingOf(std::span<const int> cells) const {
    Sighting all = cells.empty() ? Sighting::direct() : Sighting{};
    for (const int cell : cells) all.add(nodes_[cell].sighting);
    return all;
}

bool CellMap::anyOutdoors(std::span<const int> cells) const {
    return std::ranges::any_of(cells, [&](int cell) { return nodes_[cell].outdoors; });
}

Window CellMap::windowOnSky() const {
    // A scene without cells shows the sky everywhere; one with only indoor cells shows none.
    Window window = nodes_.empty() ? Window::whole() : Window{};
    for (const Node& node : nodes_) {
        if (node.outdoors) window.add(node.sighting.window);
    }
    return window;
}

std::optional<AmbientCube> CellMap::lightAround(const Bounds& box) const {
    AmbientCube light;
    for (int face = 0; face < 6; ++face) {
        const int along = face / 2;
        Vec3 point = box.centre();
        // Faces run +x, -x, +y, -y, +z, -z. Face 3 gives axis 1 and an odd remainder, so it probes
        // 0.2 below the box.
        point[along] = face % 2 == 0 ? box.max[along] + probeMargin : box.min[along] - probeMargin;
        const auto cell = cellNear(point);
        if (!cell || !nodes_[*cell].cell->probes) return std::nullopt;
        light[face] = nodes_[*cell].cell->probes->sample(point)[face];
    }
    return light;
}

}  // namespace platform
