/*
 * Turns the triangles of the static colliders into byte strings that Detour's tile cache can read,
 * one for each layer of each tile. NavSurface::build() measures the world and walks a grid of
 * tiles over it, and TileBuilder takes each tile through Recast: solid voxels, filters, open
 * space, erosion, layers, packing. No polygons are made here. Enabling or disabling the component
 * only tells Navigation which surface to use.
 */
#include "platform/navigation/nav_surface.h"

#include <DetourAlloc.h>
#include <Recast.h>

#include "platform/application.h"
#include "platform/core/errors.h"
#include "platform/navigation/nav_tiles.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace platform {

namespace {

using namespace nav_tiles;

// The deleter is a function pointer, so each Recast or Detour object goes back through its own
// free function, also when require() throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool done) {
    if (!done) throw FatalError("the navigation mesh could not be built");
}

/// Turns the triangles over one tile into its layers, one for each storey.
class TileBuilder {
public:
    // Height is rounded up, so that headroom is not understated; climb and radius go to the
    // nearest cell. The default settings give 30, 5 and 4 cells, and a border of 7.
    TileBuilder(std::span<const WorldTriangle> triangles, const NavSettings& settings, const Bounds& world)
        : triangles_(triangles),
          world_(world),
          steepestSlope_(settings.steepestSlope),
          height_(int(std::ceil(settings.agentHeight / cellHeight))),
          climb_(int(std::lround(settings.stepHeight / cellHeight))),
          radius_(int(std::lround(settings.agentRadius / cellSize))),
          border_(radius_ + 3) {}

    void build(int x, int z, std::vector<std::string>& tileLayers) {
        // Tile 2 starts 2 * 4.8 = 9.6 beyond the world's lowest corner. The margin takes in
        // neighbouring ground, so that erosion and layers at a tile's edge know what lies past it.
        const Vec3 low = world_.min + Vec3(x, 0, z) * tileSize, margin = Vec3(1, 0, 1) * (float(border_) * cellSize);
        const Bounds area{low - margin, Vec3(low.x + tileSize, world_.max.y, low.z + tileSize) + margin};

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        rasterise(area, *solid);
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid);
        rcFilterLedgeSpans(&context_, height_, climb_, *solid);
        rcFilterWalkableLowHeightSpans(&context_, height_, *solid);

        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        require(rcBuildCompactHeightfield(&context_, height_, climb_, *solid, *open));
        // Takes the agent's radius off every edge, so that its centre may go anywhere on what is
        // left. The field's outer rim is eaten as well, which costs 4 of the 7 border cells by
        // default and none of the tile.
        require(rcErodeWalkableArea(&context_, radius_, *open));
        require(rcBuildHeightfieldLayers(&context_, *open, border_, height_, *layers));
        for (int i = 0; i < layers->nlayers; ++i) tileLayers.push_back(pack(layers->layers[i], x, z, i));
    }

private:
    void rasterise(const Bounds& area, rcHeightfield& solid) {
        const int side = cellsPerTile + 2 * border_;
        require(rcCreateHeightfield(&context_, solid, side, side, &area.min.x, &area.max.x, cellSize, cellHeight));
        const float flattest = std::cos(glm::radians(steepestSlope_));
        for (const auto& [a, b, c] : triangles_) {
            // A slope of 46 degrees asks for a normal with y above about 0.69, so the winding
            // matters: a triangle facing down is not walkable. It is rasterised all the same,
            // because it still blocks headroom.
            const bool walkable = unitOrZero(glm::cross(b - a, c - a)).y > flattest;
            require(
                rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, 1));
        }
    }

    static std::string pack(const rcHeightfieldLayer& layer, int x, int z, int index) {
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof header);  // Its padding is stored too.
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = x;
        header.ty = z;
        header.tlayer = index;
        std::copy_n(layer.bmin, 3, header.bmin);
        std::copy_n(layer.bmax, 3, header.bmax);
        header.hmin = std::uint16_t(layer.hmin);
        header.hmax = std::uint16_t(layer.hmax);
        header.width = std::uint8_t(layer.width);
        header.height = std::uint8_t(layer.height);
        header.minx = std::uint8_t(layer.minx);
        header.maxx = std::uint8_t(layer.maxx);
        header.miny = std::uint8_t(layer.miny);
        header.maxy = std::uint8_t(layer.maxy);

        NoCompression plain;
        unsigned char* bytes = nullptr;
        int size = 0;
        require(dtStatusSucceed(
            dtBuildTileCacheLayer(&plain, &header, layer.heights, layer.areas, layer.cons, &bytes, &size)));
        // Detour allocated the bytes. The returned string copies them before this frees them, and
        // is given the size because the data may contain zeros.
        const Owned<void> owned(bytes, dtFree);
        return {reinterpret_cast<const char*>(bytes), std::size_t(size)};
    }

    rcContext context_{false};
    std::span<const WorldTriangle> triangles_;
    Bounds world_;
    float steepestSlope_;
    int height_, climb_, radius_, border_;  ///< in cells
};

}  // namespace

NavMeshData NavSurface::build() const {
    const std::vector<WorldTriangle> triangles = app().physics().staticTriangles();
    NavMeshData data{settings_};
    Bounds world;
    for (const WorldTriangle& triangle : triangles) {
        for (const Vec3& corner : triangle) world.add(corner);
    }
    if (world.empty()) return data;
    // Leaves room for an agent standing on the highest ground. It must happen before the builder
    // copies the bounds.
    world.max.y += settings_.agentHeight;
    data.origin = world.min;

    TileBuilder builder(triangles, settings_, world);
    // A part of a tile counts as a whole one: a world 10 wide needs ceil(10 / 4.8) = 3.
    const glm::ivec3 tiles(glm::ceil(world.size() / tileSize));
    for (int z = 0; z < tiles.z; ++z) {
        for (int x = 0; x < tiles.x; ++x) builder.build(x, z, data.tileLayers);
    }
    return data;
}

void NavSurface::onEnable() {
    app().navigation().setSurface(this);
}

void NavSurface::onDisable() {
    app().navigation().setSurface(nullptr);
}

}  // namespace platform
