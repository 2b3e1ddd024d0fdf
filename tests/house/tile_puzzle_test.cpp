#include "house/mechanisms/tile_puzzle.h"

#include "art/sounds/mechanisms.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/house/wiring/tile_puzzle.h"

namespace house {
namespace {

using art::tilePuzzle::cellMiddle;
using scenes::cellOf;
using scenes::TilePuzzleParts;
using scenes::TileRows;

/// A puzzle on a wall, and an eye three units in front of it that touches the screen.
class TilePuzzle : public testing::Test {
protected:
    void build(const TileRows& rows, glm::ivec2 recess = {2, 2}) {
        puzzle = stage.add([&](Scene& scene) {
            SceneObject& eye = scene.create(common::names::mainCamera, {{0, 2, 3}, lookRotation(Vec3(0, 0, -1))});
            eye.add<Camera>();
            eye.add<movePlatta>();
            return scenes::buildTilePuzzle(scene, wall, rows, recess);
        });
        stage.frame();
    }

    /// Where each tile lies, as rows of the letters that name them.
    TileRows rows() const {
        TileRows seen;
        seen.fill(std::string(art::tilePuzzle::cells, '.'));
        for (const auto& tile : puzzle.tiles) {
            const glm::ivec2 at = cellOf(*tile);
            seen[std::size_t(at.y)][std::size_t(at.x)] = tile->name().back();
        }
        return seen;
    }

    Vec2 onScreen(Vec3 point) {
        return Vec2(stage.scene().named(common::names::mainCamera).get<Camera>().worldToScreen(point));
    }
    Vec2 onScreen(glm::ivec2 cell) { return onScreen(wall.apply(cellMiddle(cell.x, cell.y))); }

    /// A finger down and up again.
    void tap(Vec2 pixel, float seconds = 0) {
        stage.input().fingerDown(1, pixel);
        stage.run(seconds + stage.frameLength);
        stage.input().fingerUp(1);
        stage.run(0.1_s);
    }
    int slides() { return timesSounding(stage, art::sounds::tileSlide()); }

    Stage stage;
    const Pose wall{{0, 2, 0}};
    TilePuzzleParts puzzle;
};

TEST_F(TilePuzzle, ATouchedTileSlidesIntoTheFirstFreeCellBesideItUpRightDownLeft) {
    // e has free cells above, right and below; d to the right and below it, once e has gone.
    build({"a.c", "de.", "gh."});
    const Vec3 before = stage.scene().named("Platta-e").localPosition();
    tap(onScreen({1, 1}));
    EXPECT_EQ(rows(), (TileRows{"aec", "d..", "gh."}));
    EXPECT_TRUE(isNear(stage.scene().named("Platta-e").localPosition() - before, {0, 0, -0.5f}, 1e-5f));
    EXPECT_EQ(slides(), 1);

    tap(onScreen({0, 1}));
    EXPECT_EQ(rows(), (TileRows{"aec", ".d.", "gh."}));
    tap(onScreen({1, 1}));
    EXPECT_EQ(rows(), (TileRows{"aec", "..d", "gh."})) << "right before down";
    tap(onScreen({2, 1}));
    EXPECT_EQ(rows(), (TileRows{"aec", "...", "ghd"})) << "it knows the edge of the frame";
    EXPECT_EQ(stage.log().traces().back(), "Moving platta");
}

TEST_F(TilePuzzle, ABlockedTileStaysAndSoDoesOneUnderAFingerThatRests) {
    build({"abc", "def", "gh."});
    tap(onScreen({0, 0}));
    EXPECT_EQ(rows(), (TileRows{"abc", "def", "gh."}));
    EXPECT_EQ(slides(), 0);

    // A finger that stays down on h moves it once; the frame, the wall and a far tile do nothing.
    tap(onScreen({1, 2}), 1);
    EXPECT_EQ(rows(), (TileRows{"abc", "def", "g.h"}));
    tap(onScreen(wall.apply({1.2f, 1.2f, 0.6f})));
    tap(onScreen(wall.apply({2, 0, 0})));
    EXPECT_EQ(rows(), (TileRows{"abc", "def", "g.h"}));

    // A stop at the frame's edge bears the tiles' tag, but it is no tile.
    stage.add([&](Scene& scene) {
        SceneObject& stop = scene.create("TileStop", wall * Pose{{2, 0, 0.5f}});
        stop.setTag(tileTag);
        stop.add<BoxCollider>(Vec3(0.3f));
    });
    tap(onScreen(wall.apply({2, 0, 0.5f})));
    EXPECT_EQ(rows(), (TileRows{"abc", "def", "g.h"}));

    stage.scene().named(common::names::mainCamera).setPosition({0, 2, 9});
    tap(onScreen({1, 1}));
    EXPECT_EQ(rows(), (TileRows{"abc", "def", "g.h"})) << "beyond the reach of a touch";
}

/// The hands' rays, from eyes all over the space in front of the frame, at points all over what lies in the recess.
int raysReaching(Application& app, const SceneObject& item) {
    const Bounds box = item.get<Collider>().bounds();
    int reached = 0;
    for (float x = -2; x <= 2; x += 0.25f) {
        for (float y = 1; y <= 3.5f; y += 0.25f) {
            for (const float z : {0.8f, 1.5f, 2.5f, 4.0f}) {
                for (int i = 0; i < 27; ++i) {
                    const Vec3 eye{x, y, z}, share{float(i % 3) / 2, float(i / 3 % 3) / 2, float(i / 9) / 2};
                    const Vec3 target = box.min + (box.size() - 0.002f) * share + 0.001f;
                    const auto hit = app.physics().raycast(eye, glm::normalize(target - eye), player::PickUp::reach,
                                                           ~(layerBit(layers::player) | layerBit(layers::shotOnly)));
                    reached += hit && &hit->collider->self() == &item;
                }
            }
        }
    }
    return reached;
}

TEST_F(TilePuzzle, WhatLiesInTheRecessIsOutOfReachUntilItsTileHasGone) {
    build({"abc", "d.e", "fgh"});
    SceneObject& key = stage.add([&](Scene&) -> SceneObject& {
        SceneObject& lying = puzzle.recess->addChild("Key", {{0, 0.02f, 0}});
        lying.setLayer(layers::item);
        lying.add<BoxCollider>(Vec3(0.3f, 0.04f, 0.68f));
        return lying;
    });
    stage.frame();
    EXPECT_EQ(raysReaching(stage, key), 0);
    tap(onScreen({1, 2}));
    EXPECT_EQ(raysReaching(stage, key), 0) << "the tile beside it has gone, and the frame still hides it";
    tap(onScreen({2, 2}));
    EXPECT_EQ(rows(), (TileRows{"abc", "dge", "fh."}));
    EXPECT_GT(raysReaching(stage, key), 20);
}

}  // namespace
}  // namespace house
