#include "art/mechanisms/tile_puzzle.h"

#include <fmt/format.h>

#include "art/materials/materials.h"

namespace art::tilePuzzle {

using namespace materials;

namespace {

constexpr float gap = 0.02f;  ///< between two tiles

Bounds box(Vec3 min, Vec3 max) {
    return {min, max};
}

/// Which way the recess runs on into the edge: away from the middle, across.
float reachOf(glm::ivec2 recess) {
    return recess.x == 0 ? recessReach : recess.x == cells - 1 ? -recessReach : 0;
}

}  // namespace

std::vector<Bounds> frameBlocks(glm::ivec2 recess) {
    const float half = side / 2, inner = cells * cell / 2;
    std::vector<Bounds> blocks{
        box({-half, -half, 0}, {half, -inner, depth}),
        box({-half, inner, 0}, {half, half, depth}),
        box({-half, -inner, 0}, {-inner, inner, depth}),
        box({inner, -inner, 0}, {half, inner, depth}),
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vec3 middle = cellMiddle(column, row, 0);
            const float back = glm::ivec2(column, row) == recess ? recessBack : bed;
            blocks.push_back(box(middle - Vec3(cell / 2, cell / 2, 0), middle + Vec3(cell / 2, cell / 2, back)));
        }
    }
    // The recess goes on behind the edge of the frame, which is hollowed out there: a pocket under a lid of stone.
    const float reach = reachOf(recess);
    if (reach != 0) {
        const Vec3 middle = cellMiddle(recess.x, recess.y, 0);
        const float low = middle.y - cell / 2, high = middle.y + cell / 2 - 0.1f;
        Bounds& edgeBlock = blocks[reach > 0 ? 3 : 2];
        const Bounds whole = edgeBlock;
        edgeBlock = box({whole.min.x, high, 0}, whole.max);
        if (low > whole.min.y) blocks.push_back(box(whole.min, {whole.max.x, low, depth}));
        const float edge = middle.x + glm::sign(reach) * cell / 2, far = edge + reach;
        const float nearX = std::min(edge, far), farX = std::max(edge, far);
        blocks.push_back(box({nearX, low, 0}, {farX, high, recessBack}));
        blocks.push_back(box({nearX, low, tileFront - tileThickness}, {farX, high, depth}));
        blocks.push_back(reach > 0 ? box({farX, low, 0}, {whole.max.x, high, depth})
                                   : box({whole.min.x, low, 0}, {nearX, high, depth}));
    }
    return blocks;
}

platform::Pose recessFloor(glm::ivec2 recess) {
    const Vec3 middle = cellMiddle(recess.x, recess.y, (recessBack + tileFront - tileThickness) / 2);
    return {middle + Vec3(reachOf(recess) / 2, -cell / 2, 0), platform::fromEuler({0, 90, 0})};
}

platform::MeshRecipe frame(glm::ivec2 recess) {
    return model(fmt::format("tile_puzzle/frame-{}-{}", recess.x, recess.y), [recess](Shape& shape) {
        const Shape stone = shape.with(tinted(fieldstone(), rgb(0xa8a49a))).varied(0.15f);
        const Shape dark = shape.with(tinted(flagstone(), rgb(0x3a3834)));
        const std::vector<Bounds> blocks = frameBlocks(recess);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Bounds& block = blocks[i];
            // The edges are carved stone; the floor under the tiles and the recess are dark with grime.
            const bool edge = i < 4 || i >= 4 + cells * cells;
            (edge ? stone : dark).box(block.centre(), block.size(), edge ? 0.03f : 0.005f);
        }
        // A lip round the opening, and iron pins at the corners as though it had once been pegged to the wall.
        const float inner = cells * cell / 2;
        const Shape lip = stone.tinted(0.85f);
        for (const float s : {-1.0f, 1.0f}) {
            lip.box({0, s * (inner + 0.04f), depth + 0.02f}, {2 * inner + 0.16f, 0.08f, 0.04f}, 0.015f);
            lip.box({s * (inner + 0.04f), 0, depth + 0.02f}, {0.08f, 2 * inner, 0.04f}, 0.015f);
        }
        const Shape pins = shape.with(iron());
        const float pin = side / 2 - 0.13f;
        for (const Vec2 corner : {Vec2(-pin, -pin), Vec2(pin, -pin), Vec2(pin, pin), Vec2(-pin, pin)})
            pins.rod({corner, depth - 0.01f}, {corner, depth + 0.03f}, 0.035f, 6, true);
    });
}

platform::MeshRecipe tile(glm::ivec2 home) {
    return model(fmt::format("tile_puzzle/tile-{}-{}", home.x, home.y), [home](Shape& shape) {
        const float face = cell - gap;
        const Shape stone = shape.with(tinted(fieldstone(), rgb(0x8a867c))).varied(0.2f);
        stone.box({0, 0, -tileThickness / 2}, {face, face, tileThickness}, 0.015f);
        // The picture is a square out of the middle of the portrait, one third of it on each tile; it has faded and
        // worn at the edges that fingers push.
        const Vec2 from{float(home.x) / cells, 0.125f + 0.75f * float(home.y) / cells};
        const Vec2 to = from + Vec2(1.0f / cells, 0.75f / cells);
        shape.with(tinted(painting(paleGirl), rgb(0xc8beb0)))
            .mapped(from, to)
            .picture({0, 0, 0.002f}, Vec2(face - 0.05f));
    });
}

}  // namespace art::tilePuzzle
