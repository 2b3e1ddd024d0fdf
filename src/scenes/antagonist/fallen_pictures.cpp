/*
 * Sets up one viewpoint for every moment to be pictured of a falling ragdoll or a statue.
 * addFallenFigurePictures makes the figures once and gives addTake a camera place, a list of times
 * and a staging function. Nothing is staged at that point: each viewpoint keeps copies of what it
 * needs, and its prepare lays the floor, places the figure and advances the app to its own time. A
 * later frame therefore replays its take from the beginning and does not continue an earlier one.
 */
#include "scenes/antagonist/fallen_pictures.h"

#include <fmt/format.h>

#include "antagonist/fallen_figures.h"
#include "art/kit/shape.h"
#include "art/materials/materials.h"
#include "common/tags.h"
#include "platform/application.h"
#include "platform/physics/collider.h"
#include "platform/render/viewpoint.h"
#include "scenes/antagonist/fallen_figures.h"

namespace scenes {
namespace {

using namespace platform;

MeshData plasteredWall() {
    const art::Shape wall;
    wall.with(art::materials::plain()).box({0, 0, 0}, {6, 4, 0.3f});
    return wall.mesh();
}

/// What each film does before its frames are taken.
struct Take {
    std::string name;
    Vec3 eye, target;
    std::vector<float> frames;  ///< seconds after the figure appears
    std::function<void(Scene&, const FallenFigures&)> stage;
};

void addTake(Scene& scene, const FallenFigures& figures, const Take& take) {
    for (const float at : take.frames) {
        // The time is padded to four characters with one decimal, so names sort by time: 0.3 gives
        // "00.3" and 5 gives "05.0". Two times that round to the same tenth would share a name.
        const std::string name = fmt::format("fallen-{}-{:04.1f}", take.name, at);
        auto& view = scene.create(name, {take.eye, lookRotation(take.target - take.eye)}).add<Viewpoint>(name, 40);
        // The stage is copied because `take` may be a temporary, which prepare outlives.
        view.prepare = [figures, stage = take.stage, at](Application& app) {
            stage(app.scene(), figures);
            // One second takes about sixty steps. Time 0 takes none and shows the figure just as
            // it was placed.
            for (float run = 0; run < at; run += 1.0f / 60) app.advance(1.0f / 60);
        };
    }
}

/// The studio's floor is only drawn.
void layFloor(Scene& scene) {
    // The slab is 0.2 thick and centred at -0.1, which puts its top at height 0, where the figures
    // are placed.
    SceneObject& floor = scene.create("Golv", {{0, -0.1f, 0}});
    floor.setStatic(true);
    floor.setTag(common::tags::floor);
    floor.add<BoxCollider>(Vec3(20, 0.2f, 12));
    scene.create(common::names::gameController).add<antagonist::vormaRestart>();
}

void standWall(Scene& scene) {
    // The collider has the size of the drawn wall. Its near face is at -1.2 + 0.15 = -1.05, which
    // is 0.75 behind a figure placed at -0.3.
    SceneObject& wall = scene.create("Wall", {{0, 2, -1.2f}});
    wall.setStatic(true);
    wall.add<BoxCollider>(Vec3(6, 4, 0.3f));
    wall.add<MeshRenderer>(scene.load(MeshRecipe{"tour/fallen_wall", plasteredWall}));
}

}  // namespace

void addFallenFigurePictures(Scene& scene) {
    const FallenFigures figures = makeFallenFigures(scene, nullptr);
    scene.load(MeshRecipe{"tour/fallen_wall", plasteredWall});
    const auto fall = [](bool shot, bool byWall, float yaw) {
        return [=](Scene& stage, const FallenFigures& made) {
            layFloor(stage);
            if (byWall) standWall(stage);
            stage.create("Player", {{0, 1.6f, byWall ? 4.0f : -4.0f}});
            stage.instantiate(shot ? made.shotRagdoll : made.ragdoll,
                              {{0, 0, byWall ? -0.3f : 0}, fromEuler({0, yaw, 0})});
        };
    };
    const auto breaking = [](bool early) {
        return [=](Scene& stage, const FallenFigures& made) {
            layFloor(stage);
            SceneObject& statue = stage.instantiate(made.statue, {{0, 0, 0}, fromEuler({0, 20, 0})});
            // The comma keeps both calls under the `if`; as two statements they would need braces.
            if (early) stage.app().advance(0), statue.get<antagonist::VormaBreak>().startBrake();
        };
    };
    const Vec3 side{7, 2.6f, 3}, front{0, 2.6f, 7};
    const std::vector<float> falling{0, 0.3f, 0.6f, 1, 1.5f, 2.5f, 5};
    addTake(scene, figures, {"open", side, {0, 1, 0}, falling, fall(false, false, 0)});
    addTake(scene, figures, {"side", front, {0, 1, 0}, {0, 1, 5}, fall(false, false, 90)});
    addTake(scene, figures, {"wall", side, {0, 1, -0.5f}, falling, fall(false, true, 180)});
    addTake(scene, figures, {"shot", side, {0, 1, 0}, falling, fall(true, false, 0)});
    addTake(scene, figures, {"shotwall", side, {0, 1, -0.5f}, falling, fall(true, true, 180)});
    addTake(scene, figures, {"statue", {4, 2.8f, 5}, {0, 1.6f, 0}, {0}, breaking(false)});
    addTake(scene, figures, {"statueface", {0.6f, 2.9f, 2.2f}, {0, 2.5f, 0}, {0}, breaking(false)});
    addTake(scene, figures, {"breaking", {4, 2.8f, 5}, {0, 1.2f, 0}, {0.1f, 0.3f, 0.6f, 1, 2, 4}, breaking(true)});
}

}  // namespace scenes
