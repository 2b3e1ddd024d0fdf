/*
 * Wraps Detour's tile cache, mesh and query behind plain spots, corridors and points. Loading
 * builds the polygons of every tile layer; queries then read them, while carve and fill only queue
 * changes. A commit rebuilds the touched tiles and raises the version, after which polygons handed
 * out earlier must be looked up again.
 */
#include "platform/navigation/nav_mesh.h"

#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <bit>

#include "platform/core/errors.h"
#include "platform/navigation/nav_tiles.h"

namespace platform {

namespace {

constexpr int longestCorridor = 512, searchNodes = 8192, mostHoles = 256;

void require(dtStatus status) {
    if (dtStatusFailed(status)) throw FatalError("the navigation mesh could not be loaded");
}

class AllWalkable : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* /*areas*/, unsigned short* flags) override {
        // A query filter passes only polygons that have one of its flags, so without this no
        // polygon could be found.
        std::fill_n(flags, params->polyCount, 1);
    }
};

}  // namespace

// Members are destroyed from the last to the first, so the query goes before its mesh, and the
// cache before the layers, allocator, compressor and process that it points to.
struct NavMesh::Library {
    dtTileCacheAlloc allocator;
    nav_tiles::NoCompression compressor;
    AllWalkable process;
    std::vector<std::string> tileLayers;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const NavMeshData& data) : settings_(data.settings), library_(std::make_unique<Library>()) {
    using namespace nav_tiles;
    Library& lib = *library_;
    lib.tileLayers = data.tileLayers;
    // The next power of two above the number of layers: 5 give 8, and 8 give 16. Tile index,
    // polygon index and a salt share one 32-bit reference, so raising either limit below takes
    // bits from the others.
    const int layerCount = int(std::bit_ceil(data.tileLayers.size() + 1));

    const dtTileCacheParams cacheParams{.orig = {data.origin.x, data.origin.y, data.origin.z},
                                        .cs = cellSize,
                                        .ch = cellHeight,
                                        .width = cellsPerTile,
                                        .height = cellsPerTile,
                                        .walkableHeight = settings_.agentHeight,
                                        .walkableRadius = settings_.agentRadius,
                                        .walkableClimb = settings_.stepHeight,
                                        .maxSimplificationError = 1.1f,
                                        .maxTiles = layerCount,
                                        .maxObstacles = mostHoles};
    const dtNavMeshParams meshParams{.orig = {data.origin.x, data.origin.y, data.origin.z},
                                     .tileWidth = tileSize,
                                     .tileHeight = tileSize,
                                     .maxTiles = layerCount,
                                     .maxPolys = 128};
    require(lib.cache.init(&cacheParams, &lib.allocator, &lib.compressor, &lib.process));
    require(lib.mesh.init(&meshParams));
    require(lib.query.init(&lib.mesh, searchNodes));
    for (std::string& layer : lib.tileLayers) {
        dtCompressedTileRef tile = 0;
        // With flags of 0 the cache does not take the bytes over but keeps pointing at them, so
        // tileLayers must not change while the cache lives.
        require(lib.cache.addTile(reinterpret_cast<unsigned char*>(layer.data()), int(layer.size()), 0, &tile));
        require(lib.cache.buildNavMeshTile(tile, &lib.mesh));
    }
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Spot> NavMesh::nearest(Vec3 point, Vec3 reach) const {
    Spot spot{};
    library_->query.findNearestPoly(&point.x, &reach.x, &library_->filter, &spot.polygon, &spot.point.x);
    // Polygon 0 is the library's null reference, left there when the box holds no polygon.
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

std::optional<NavMesh::Spot> NavMesh::locate(Vec3 point) const {
    // A point in the air belongs to the floor beneath it rather than to the one above.
    const float half = settings_.agentHeight / 2;
    // The box reaches from one agent height below the point to two step heights above it: with a
    // height of 2 and a step of 0.4, from 2 below to 0.8 above.
    const Vec3 lowered = point - axis::up * (half - settings_.stepHeight);
    // The narrow box is tried first, so that a floor right below wins over one off to the side.
    // The cubes after it serve points far from the mesh, up to 100 units away on each axis.
    for (const float sideways : {settings_.agentRadius * 2, settings_.agentRadius * 8}) {
        if (const auto spot = nearest(lowered, {sideways, half + settings_.stepHeight, sideways})) return spot;
    }
    for (const float reach : {10.0f, 100.0f}) {
        if (const auto spot = nearest(point, Vec3(reach))) return spot;
    }
    return std::nullopt;
}

NavMesh::Route NavMesh::route(const Spot& from, Vec3 to) const {
    const Spot goal = locate(to).value_or(from);
    Route found{std::vector<Polygon>(longestCorridor)};
    int count = 0;
    // If the goal cannot be reached, the library returns the way to the polygon it found nearest
    // to it. The end is therefore taken on the corridor's last polygon, and complete tells the two
    // cases apart.
    library_->query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &library_->filter,
                             found.corridor.data(), &count, longestCorridor);
    found.corridor.resize(std::size_t(count));
    // Callers take the front of the corridor without asking, so it holds at least the starting
    // polygon.
    if (found.corridor.empty()) found.corridor.push_back(from.polygon);
    found.complete = found.corridor.back() == goal.polygon;
    library_->query.closestPointOnPoly(found.corridor.back(), &goal.point.x, &found.end.x, nullptr);
    return found;
}

std::vector<Vec3> NavMesh::corners(std::span<const Polygon> corridor, Vec3 from, Vec3 end, int atMost) const {
    std::vector<Vec3> points(static_cast<std::size_t>(atMost));
    int count = 0;
    // Exactly atMost points may mean that the path goes on; NavAgent reads a full list that way.
    // The first point is the start itself, and atMost must be at least 1.
    library_->query.findStraightPath(&from.x, &end.x, corridor.data(), int(corridor.size()), &points[0].x, nullptr,
                                     nullptr, &count, atMost);
    points.resize(std::size_t(count));
    return points;
}

NavMesh::Spot NavMesh::slide(const Spot& from, Vec3 to) const {
    std::array<Polygon, 16> crossed{};
    int count = 0;
    Vec3 reached = from.point;
    library_->query.moveAlongSurface(from.polygon, &from.point.x, &to.x, &library_->filter, &reached.x, crossed.data(),
                                     &count, int(crossed.size()));
    if (count == 0) return from;
    // The last polygon crossed is the one underfoot. The library slides without following the
    // height of the surface, so only the height is taken from the polygon.
    Spot spot{crossed[std::size_t(count) - 1], reached};
    Vec3 onPolygon = reached;
    library_->query.closestPointOnPoly(spot.polygon, &reached.x, &onPolygon.x, nullptr);
    spot.point.y = onPolygon.y;
    return spot;
}

std::uint32_t NavMesh::carve(Vec3 centre, Vec3 size, float yaw) {
    // The library neither grows a hole by the agent's radius nor marks a floor below the box, and it rounds outward
    // by half a cell.
    const float pad = settings_.agentRadius - nav_tiles::cellSize, sink = settings_.agentHeight / 2;
    // Lowering the middle by half of the sink and adding as much to the half height keeps the top
    // in place and moves only the bottom: for an agent 2 high, a box from 0 to 2 reaches from -1
    // to 2.
    const Vec3 middle = centre - axis::up * (sink / 2), half = size * 0.5f + Vec3(pad, sink / 2, pad);
    // Must come before the request, since it may commit the earlier ones to make room.
    noteChange();
    dtObstacleRef hole = 0;
    library_->cache.addBoxObstacle(&middle.x, &half.x, glm::radians(yaw), &hole);
    return hole;
}

void NavMesh::fill(std::uint32_t hole) {
    noteChange();
    library_->cache.removeObstacle(hole);
}

void NavMesh::noteChange() {
    // Each change touches up to 8 tiles, and the library forgets all but 64 at a time.
    if (pendingChanges_ == 8) commit();
    ++pendingChanges_;
}

void NavMesh::commit() {
    // Without changes the version stays, and agents keep their corridors.
    if (std::exchange(pendingChanges_, 0) == 0) return;
    // One update rebuilds at most one tile, hence the loop until none is left.
    for (bool upToDate = false; !upToDate;) require(library_->cache.update(0, &library_->mesh, &upToDate));
    ++version_;
}

}  // namespace platform
