#include "scenes/house/wiring/tile_puzzle.h"

#include <fmt/format.h>

#include "art/sounds/mechanisms.h"
#include "house/mechanisms/tile_puzzle.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace platform;
using namespace art::tilePuzzle;
using house::plattaflyttas;
using house::TileSide;

/// A sensor covers the middle of the cell beside its tile and nothing of the tile itself. A stop lies in each cell
/// round the grid, inside the frame's edge, so that rays meet the frame first.
constexpr float sensorSize = 0.2f, stopSize = 0.1f;
constexpr float middleCell = float(cells - 1) / 2;

/// In the grid's own coordinates, which are the tiles' frame: +x is the viewer's left, +z down the wall, +y out of it.
Vec3 inGrid(glm::ivec2 at) {
    return {(middleCell - float(at.x)) * cell, 0, (float(at.y) - middleCell) * cell};
}

bool inside(glm::ivec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < cells && at.y < cells;
}

glm::ivec2 cellBeside(glm::ivec2 at, const TileSide& side) {
    return at + glm::ivec2(glm::round(Vec2(-side.step.x, side.step.z) / cell));
}

glm::ivec2 homeOf(char letter) {
    const int index = letter - 'a';
    return {index % cells, index / cells};
}

template <const TileSide& side, class Sensor>
void addSensor(SceneObject& tile, plattaflyttas& flags) {
    SceneObject& sensor = tile.addChild("TileSensor", {side.step});
    sensor.add<BoxCollider>(Vec3(sensorSize)).setTrigger();
    sensor.add<Sensor>().platta = flags;
}

SceneObject& addTile(SceneObject& grid, char letter, glm::ivec2 at, const TileRows& rows, const SoundClip& slide) {
    SceneObject& tile = grid.addChild(fmt::format("Platta-{}", letter), {inGrid(at)});
    tile.setTag(house::tileTag);
    // A little wider than its cell and deeper than itself, so that no ray slips along a seam to what lies behind.
    tile.add<BoxCollider>(Vec3(cell + 0.01f, tileThickness + 0.03f, cell + 0.01f), Vec3(0, -0.015f, 0));
    // The model's face looks along its +z, the picture's top toward its +y.
    tile.addChild("TileFace", {{0, tileThickness / 2, 0}, fromEuler({-90, 0, 0})})
        .add<MeshRenderer>(grid.scene().load(art::tilePuzzle::tile(homeOf(letter))));

    auto& flags = tile.add<plattaflyttas>();
    flags.flyttaPlatta = slide;
    // Only a tile that leaves a cell frees it, so the cells that are empty from the start are free here.
    for (const TileSide* side : house::tileSides::all) {
        const glm::ivec2 beside = cellBeside(at, *side);
        flags.*side->flag = inside(beside) && rows[std::size_t(beside.y)][std::size_t(beside.x)] == '.';
    }
    addSensor<house::tileSides::up, house::TriggerU>(tile, flags);
    addSensor<house::tileSides::right, house::TriggerH>(tile, flags);
    addSensor<house::tileSides::down, house::TriggerN>(tile, flags);
    addSensor<house::tileSides::left, house::TriggerV>(tile, flags);
    return tile;
}

void addStops(SceneObject& grid) {
    for (int row = -1; row <= cells; ++row) {
        for (int column = -1; column <= cells; ++column) {
            if (inside({column, row})) continue;
            SceneObject& stop = grid.addChild("TileStop", {inGrid({column, row})});
            stop.setTag(house::tileTag);
            stop.setStatic(true);
            stop.add<BoxCollider>(Vec3(stopSize));
        }
    }
}

/// The picture whole but for its last piece, then shuffled by a walk of the empty cell that ends in the far corner.
/// The walk is handed back too, so that it can be undone.
struct Scramble {
    TileRows rows;
    std::vector<glm::ivec2> gaps;  ///< each cell that the gap was in, from the first
};

Scramble scrambled() {
    Scramble scramble{{"abc", "def", "gh."}, {{cells - 1, cells - 1}}};
    const auto slideInto = [&](glm::ivec2 to) {
        const glm::ivec2 gap = scramble.gaps.back();
        std::swap(scramble.rows[std::size_t(gap.y)][std::size_t(gap.x)],
                  scramble.rows[std::size_t(to.y)][std::size_t(to.x)]);
        scramble.gaps.push_back(to);
    };
    constexpr glm::ivec2 ways[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Random dice(11);
    glm::ivec2 last{0};
    for (int move = 0; move < 40; ++move) {
        glm::ivec2 way;
        do way = ways[dice.range(0, 4)];
        while (!inside(scramble.gaps.back() + way) || way == -last);
        slideInto(scramble.gaps.back() + way);
        last = way;
    }
    while (scramble.gaps.back().x > 0) slideInto(scramble.gaps.back() + glm::ivec2(-1, 0));
    while (scramble.gaps.back().y > 0) slideInto(scramble.gaps.back() + glm::ivec2(0, -1));
    return scramble;
}

/// Taps the tile in each cell that the gap came from, back to where it began.
void unscramble(Application& app, const TilePuzzleParts& puzzle, const std::vector<glm::ivec2>& gaps) {
    // The sensors keep the flags in physics steps: they must have seen their neighbours before the first tap.
    const float timeScale = app.clock().timeScale();
    app.clock().setTimeScale(1);
    for (int frame = 0; frame < 3; ++frame) app.advance(0.02f);
    for (auto cell = gaps.rbegin() + 1; cell != gaps.rend(); ++cell) {
        for (const auto& tile : puzzle.tiles) {
            if (cellOf(*tile) == *cell) tile->get<plattaflyttas>().MovePlatta();
        }
        for (int frame = 0; frame < 3; ++frame) app.advance(0.02f);
    }
    app.clock().setTimeScale(timeScale);
}

void addViews(Scene& scene, const Pose& wall, const TilePuzzleParts& puzzle, const std::vector<glm::ivec2>& gaps) {
    const Pose eye = wall * Pose{{0.4f, 0.1f, 3.2f}, lookRotation(Vec3(-0.4f, -0.1f, -3.2f))};
    scene.create("View", eye).add<Viewpoint>("room-old-hall-tile-puzzle");
    const Pose near = wall * Pose{{-0.5f, 0.1f, 2.2f}, lookRotation(Vec3(0.2f, -0.45f, -2.2f))};
    scene.create("View", near).add<Viewpoint>("room-old-hall-tile-puzzle-solved").prepare =
        [puzzle, gaps](Application& app) { unscramble(app, puzzle, gaps); };
}

}  // namespace

glm::ivec2 cellOf(const SceneObject& tile) {
    const Vec3 at = tile.localPosition();
    return glm::ivec2(glm::round(Vec2(middleCell - at.x / cell, at.z / cell + middleCell)));
}

TilePuzzleParts buildTilePuzzle(Scene& scene, const Pose& wall, const TileRows& rows, glm::ivec2 recess) {
    TilePuzzleParts puzzle;
    SceneObject& frame = scene.create("TilePuzzle", wall);
    frame.setStatic(true);
    frame.add<MeshRenderer>(scene.load(art::tilePuzzle::frame(recess)));
    for (const Bounds& block : frameBlocks(recess)) frame.add<BoxCollider>(block.size(), block.centre());
    puzzle.frame = frame;
    puzzle.recess = frame.addChild("TileRecess", recessFloor(recess));
    puzzle.recessCell = recess;

    SceneObject& grid = frame.addChild("TileGrid", {{0, 0, tileFront - tileThickness / 2}, fromEuler({90, 0, 0})});
    const SoundClip slide = scene.load(art::sounds::tileSlide());
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const char letter = rows[std::size_t(row)][std::size_t(column)];
            if (letter != '.') puzzle.tiles.emplace_back(addTile(grid, letter, {column, row}, rows, slide));
        }
    }
    addStops(grid);
    return puzzle;
}

TilePuzzleParts addTilePuzzle(Scene& scene, GameParts& parts) {
    const Pose& wall = parts.house.oldWing.tilePuzzle;
    const Scramble scramble = scrambled();
    // The picture's missing piece, and the recess behind it: put right, the picture opens the wall.
    TilePuzzleParts puzzle = buildTilePuzzle(scene, wall, scramble.rows, {cells - 1, cells - 1});
    parts.player.body->add<house::movePlatta>();
    addViews(scene, wall, puzzle, scramble.gaps);
    return puzzle;
}

}  // namespace scenes
