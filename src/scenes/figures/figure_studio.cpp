#include "scenes/figures/figure_studio.h"

#include <fmt/format.h>

#include "art/figures/merovel.h"
#include "art/figures/spider.h"
#include "art/kit/shape.h"
#include "art/materials/materials.h"
#include "platform/animation/clip_animation.h"
#include "platform/render/cell.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "platform/scene/scene.h"
#include "scenes/antagonist/fallen_pictures.h"
#include "scenes/figures/figures.h"
#include "scenes/items/item_pictures.h"

namespace scenes {
namespace {

using namespace platform;

struct Sitter {
    std::string_view name;
    Figure (*add)(SceneObject&);
    float faceHeight;
    std::string_view blow;
    std::vector<art::figures::NamedClip> clips;
};

MeshData floorSlab() {
    const art::Shape slab;
    slab.with(art::materials::concrete()).box({0, -0.1f, 0}, {20, 0.2f, 12});
    return slab.mesh();
}

void buildFloor(Scene& scene) {
    SceneObject& room = scene.create("Studio");
    Cell& cell = room.add<Cell>("figure_studio");
    cell.volume = {{{-10, -0.2f, -6}, {10, 7, 6}}};
    cell.pieces = {{.make = floorSlab}};
    cell.lights = {{.position = {3, 6.5f, 4}, .color = {24, 19, 13}}};
    cell.sky = {.color = Vec3(0.1f), .moonColor = {0.55f, 0.6f, 0.68f}, .towardMoon = glm::normalize(Vec3(-1, 1, 1))};
    cell.ambient = Vec3(0.04f);
    cell.probes = scene.load(cell.bakedProbes());
    room.add<MeshRenderer>(scene.load(cell.bakedMesh())).lightMapIndex = 0;
    scene.app().graphics().lightMaps = {scene.load(cell.bakedLightMap())};
    scene.app().graphics().background = rgb(0x2a2c30);
}

/// Stands her at `x`, turned by `yaw`, as she is at `share` of a clip.
void seat(Scene& scene, const Sitter& sitter, float x, float yaw, std::string_view clip, float share) {
    const Figure figure = sitter.add(scene.create(sitter.name, {{x, 0, 0}, fromEuler({0, yaw, 0})}));
    ClipAnimation& animation = figure.bones->get<ClipAnimation>();
    animation.sample(clip, share * animation.length(clip));
}

void addPicture(Scene& scene, const std::string& name, Vec3 eye, Vec3 target, float degrees,
                std::function<void(Scene&)> pose) {
    scene.create(name, {eye, lookRotation(target - eye)}).add<Viewpoint>("figure-" + name, degrees).prepare =
        [pose = std::move(pose)](Application& app) { pose(app.scene()); };
}

void addPictures(Scene& scene, const Sitter& sitter) {
    const auto named = [&](std::string_view what) { return fmt::format("{}-{}", sitter.name, what); };
    const auto standing = [&](std::vector<float> yaws, float spacing) {
        return [=](Scene& stage) {
            for (std::size_t i = 0; i < yaws.size(); ++i) {
                seat(stage, sitter, spacing * (float(yaws.size() - 1) / 2 - float(i)), yaws[i], "idle", 0);
            }
        };
    };
    addPicture(scene, named("front"), {0, 2.5f, 6}, {0, 1.6f, 0}, 34, standing({-30, 0, 30}, 1.9f));
    addPicture(scene, named("side"), {0, 2.5f, 6}, {0, 1.6f, 0}, 34, standing({-90, 180, 90}, 1.9f));
    addPicture(scene, named("face"), {0, 2.5f, 1.9f}, {0, sitter.faceHeight, 0.4f}, 30, standing({0}, 0));

    addPicture(scene, named("far"), {0, 2.5f, 25}, {0, 2.5f, 0}, 60, standing({-90, 0, 140}, 3));
    addPicture(scene, named("blow"), {0, 2.5f, 5}, {0, 2.3f, 0}, 46, [sitter](Scene& stage) {
        for (const float x : {2.2f, 0.0f, -2.2f}) seat(stage, sitter, x, -11 * x, sitter.blow, 0.4f - 0.05f * x);
    });

    for (const auto& clip : sitter.clips) {
        addPicture(scene, named(clip.name), {0, 4, 22}, {0, 2, 0}, 22, [sitter, name = clip.name](Scene& stage) {
            for (int i = 0; i < 7; ++i) seat(stage, sitter, 6.2f - 2 * float(i), -55, name, (float(i) + 0.8f) / 7);
        });
    }
    // The bake makes only what it finds in a scene.
    SceneObject& waiting = scene.create(sitter.name);
    waiting.setActive(false);
    sitter.add(waiting);
}

/// The spider is low and wide, so it is seen from nearer, and one at a time where detail matters.
void addSpiderPictures(Scene& scene) {
    const Sitter spider{"spider", addSpider, 0.7f, "attack", art::figures::spiderClips()};
    const auto alone = [spider](float yaw, std::string_view clip, float share) {
        return [=](Scene& stage) { seat(stage, spider, 0, yaw, clip, share); };
    };
    addPicture(scene, "spider-front", {1.7f, 1.5f, 3.4f}, {0, 0.5f, 0}, 42, alone(0, "idle", 0));
    addPicture(scene, "spider-side", {4.2f, 1.1f, 0.3f}, {0, 0.5f, -0.1f}, 40, alone(0, "idle", 0));
    addPicture(scene, "spider-above", {0.3f, 4.6f, 0.8f}, {0, 0, 0}, 50, alone(0, "idle", 0));
    addPicture(scene, "spider-face", {0.35f, 0.9f, 1.55f}, {0, 0.6f, 0.5f}, 30, alone(0, "idle", 0));
    addPicture(scene, "spider-walking", {2.2f, 1.3f, 3}, {0, 0.5f, 0}, 44, alone(0, "Walk", 0.3f));
    addPicture(scene, "spider-striking", {2.4f, 1.2f, 3.4f}, {0, 0.6f, 0.3f}, 46, alone(-20, "attack", 0.56f));
    addPicture(scene, "spider-reared", {2.4f, 1.2f, 3.4f}, {0, 0.8f, 0.3f}, 46, alone(-20, "attack", 0.4f));
    addPicture(scene, "spider-dead", {2, 1.6f, 2.6f}, {0, 0.3f, 0}, 42, alone(-20, "die", 1));

    for (const auto& clip : spider.clips) {
        addPicture(scene, fmt::format("spider-{}", clip.name), {0, 4.5f, 8.5f}, {0, 0.3f, 0}, 46,
                   [spider, name = clip.name](Scene& stage) {
                       for (int i = 0; i < 5; ++i) {
                           seat(stage, spider, 5.2f - 2.6f * float(i), -60, name, (float(i) + 0.5f) / 5);
                       }
                   });
    }
    SceneObject& waiting = scene.create(spider.name);
    waiting.setActive(false);
    spider.add(waiting);
}

}  // namespace

void defineFigureStudio(Application& app) {
    app.defineScene("FigureStudio", [](Scene& scene) {
        Sitter vorma{"vorma", addVorma, 2.74f, "Hit", art::figures::vormaClips()};
        std::ranges::move(art::figures::vormaFilmClips(), std::back_inserter(vorma.clips));
        buildFloor(scene);
        addItemPictures(scene);
        addPictures(scene, vorma);
        addPictures(scene, {"merovel", addMerovel, 2.87f, "attack", art::figures::merovelClips()});
        addSpiderPictures(scene);
        addFallenFigurePictures(scene);
    });
}

}  // namespace scenes
