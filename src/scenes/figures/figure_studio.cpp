/*
 * Sets up a studio scene with a lit floor and registers the viewpoints that photograph the figures
 * on it. The setup places only inactive figures; each picture's pose function creates its own when
 * the viewpoint is prepared. Still pictures go through `seat`, or `place` for the rat, which
 * samples a clip at a fraction of its length. The bend and turning frames instead play a clip and
 * advance the application step by step, because planted feet depend on the movement that led up to
 * the moment.
 */
#include "scenes/figures/figure_studio.h"

#include <fmt/format.h>

#include "art/figures/crow.h"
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
#include "scenes/figures/rat.h"
#include "scenes/items/item_pictures.h"

namespace scenes {
namespace {

using namespace platform;

// What `addPictures` needs to know about a figure: `faceHeight` is where the close-up aims, `blow`
// names the clip for the striking picture, and each entry in `clips` gets a picture of its own.
struct Sitter {
    std::string_view name;
    Figure (*add)(SceneObject&);
    float faceHeight;
    std::string_view blow;
    std::vector<art::figures::NamedClip> clips;
};

MeshData floorSlab() {
    const art::Shape slab;
    // The box is 0.2 thick and centred at -0.1, which puts its top at height 0, where the figures
    // stand.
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
    // The baked probes, mesh and light map are asked of the cell, so its volume, pieces and lights
    // are filled in before this.
    cell.probes = scene.load(cell.bakedProbes());
    room.add<MeshRenderer>(scene.load(cell.bakedMesh())).lightMapIndex = 0;
    // Replaces the application's list with this one map, which is the index 0 given to the floor's
    // renderer above.
    scene.app().graphics().lightMaps = {scene.load(cell.bakedLightMap())};
    scene.app().graphics().background = rgb(0x2a2c30);
}

/// Stands her at `x`, turned by `yaw`, as she is at `share` of a clip.
void seat(Scene& scene, const Sitter& sitter, float x, float yaw, std::string_view clip, float share) {
    // Every call creates another figure, so a pose function can call this repeatedly to line up
    // several moments.
    const Figure figure = sitter.add(scene.create(sitter.name, {{x, 0, 0}, fromEuler({0, yaw, 0})}));
    ClipAnimation& animation = figure.bones->get<ClipAnimation>();
    // `share` runs from 0 at the start to 1 at the end: 0.4 of a clip lasting 2 seconds samples it
    // at 0.8 seconds.
    animation.sample(clip, share * animation.length(clip));
}

void addPicture(Scene& scene, const std::string& name, Vec3 eye, Vec3 target, float degrees,
                std::function<void(Scene&)> pose) {
    // `eye` and `target` must differ, since their difference gives the view direction. The pose
    // receives the application's scene at the time of shooting.
    scene.create(name, {eye, lookRotation(target - eye)}).add<Viewpoint>("figure-" + name, degrees).prepare =
        [pose = std::move(pose)](Application& app) { pose(app.scene()); };
}

void addPictures(Scene& scene, const Sitter& sitter) {
    const auto named = [&](std::string_view what) { return fmt::format("{}-{}", sitter.name, what); };
    const auto standing = [&](std::vector<float> yaws, float spacing) {
        // The pose outlives this call, so it copies the sitter, the yaws and the spacing.
        return [=](Scene& stage) {
            for (std::size_t i = 0; i < yaws.size(); ++i) {
                // Centres the row on x = 0: three yaws at a spacing of 1.9 stand at 1.9, 0 and
                // -1.9, and a single one stands at 0.
                seat(stage, sitter, spacing * (float(yaws.size() - 1) / 2 - float(i)), yaws[i], "idle", 0);
            }
        };
    };
    addPicture(scene, named("front"), {0, 2.5f, 6}, {0, 1.6f, 0}, 34, standing({-30, 0, 30}, 1.9f));
    addPicture(scene, named("side"), {0, 2.5f, 6}, {0, 1.6f, 0}, 34, standing({-90, 180, 90}, 1.9f));
    addPicture(scene, named("face"), {0, 2.5f, 1.9f}, {0, sitter.faceHeight, 0.4f}, 30, standing({0}, 0));

    addPicture(scene, named("far"), {0, 2.5f, 25}, {0, 2.5f, 0}, 60, standing({-90, 0, 140}, 3));
    addPicture(scene, named("blow"), {0, 2.5f, 5}, {0, 2.3f, 0}, 46, [sitter](Scene& stage) {
        // Three moments around the blow, each turned towards the camera. At x = 2.2 the yaw is
        // -24.2 and the share 0.29; at 0 they are 0 and 0.4; at -2.2 they are 24.2 and 0.51.
        for (const float x : {2.2f, 0.0f, -2.2f}) seat(stage, sitter, x, -11 * x, sitter.blow, 0.4f - 0.05f * x);
    });

    for (const auto& clip : sitter.clips) {
        addPicture(scene, named(clip.name), {0, 4, 22}, {0, 2, 0}, 22, [sitter, name = clip.name](Scene& stage) {
            // Seven copies from x = 6.2 down to -5.8 spread the clip over one picture, with shares
            // from about 0.11 to 0.97.
            for (int i = 0; i < 7; ++i) seat(stage, sitter, 6.2f - 2 * float(i), -55, name, (float(i) + 0.8f) / 7);
        });
    }
    // The bake makes only what it finds in a scene.
    SceneObject& waiting = scene.create(sitter.name);
    // Switched off before the figure is added, so this copy is there for the bake but stays out of
    // the pictures.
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
    // The same clip and eye as the striking picture, but earlier in the attack and aimed 0.2
    // higher.
    addPicture(scene, "spider-reared", {2.4f, 1.2f, 3.4f}, {0, 0.8f, 0.3f}, 46, alone(-20, "attack", 0.4f));
    // A share of 1 samples the end of the clip, when the fall is over.
    addPicture(scene, "spider-dead", {2, 1.6f, 2.6f}, {0, 0.3f, 0}, 42, alone(-20, "die", 1));

    for (const auto& clip : spider.clips) {
        addPicture(scene, fmt::format("spider-{}", clip.name), {0, 4.5f, 8.5f}, {0, 0.3f, 0}, 46,
                   [spider, name = clip.name](Scene& stage) {
                       for (int i = 0; i < 5; ++i) {
                           // Five copies from x = 5.2 to -5.2, each at the middle of its fifth of
                           // the clip: 0.1, 0.3, 0.5, 0.7 and 0.9.
                           seat(stage, spider, 5.2f - 2.6f * float(i), -60, name, (float(i) + 0.5f) / 5);
                       }
                   });
    }
    SceneObject& waiting = scene.create(spider.name);
    waiting.setActive(false);
    spider.add(waiting);
}

/// The crow is small beside the women: it has pictures of its own, from closer by.
void addCrowPictures(Scene& scene) {
    const Sitter crow{"crow", addCrow, 0.68f, "Attack", art::figures::crowClips()};
    // Unlike `standing` in `addPictures`, each place in the row has its own clip and share, while
    // the yaw is common to all.
    const auto row = [crow](std::vector<std::pair<std::string_view, float>> poses, float yaw) {
        return [=](Scene& stage) {
            for (std::size_t i = 0; i < poses.size(); ++i) {
                // Six poses stand from x = 2.75 to -2.75, and a single one stands at 0.
                const float x = 1.1f * (float(poses.size() - 1) / 2 - float(i));
                seat(stage, crow, x, yaw, poses[i].first, poses[i].second);
            }
        };
    };
    // "Fly" is here twice, half a clip apart, to show two different positions of the wings side by
    // side.
    const std::vector<std::pair<std::string_view, float>> each{{"CrowIdle", 0.1f}, {"Attack", 0.4f}, {"Fly", 0.25f},
                                                               {"Fly", 0.75f},     {"Peck", 0.25f},  {"CrowDead", 1}};
    addPicture(scene, "crow-side", {0, 1.2f, 4.2f}, {0, 0.45f, 0}, 40, row(each, -90));
    addPicture(scene, "crow-front", {0, 1.2f, 4.2f}, {0, 0.45f, 0}, 40, row(each, 20));
    addPicture(scene, "crow-above", {0, 4.2f, 1.6f}, {0, 0.3f, 0}, 50, row(each, 0));
    addPicture(scene, "crow-face", {0.3f, 0.8f, 1.2f}, {0, 0.65f, 0.2f}, 30, row({{"CrowIdle", 0}}, 0));
    for (const auto& clip : crow.clips) {
        addPicture(scene, fmt::format("crow-{}", clip.name), {0, 1.6f, 6}, {0, 0.5f, 0}, 36,
                   [crow, name = clip.name](Scene& stage) {
                       for (int i = 0; i < 7; ++i)
                           seat(stage, crow, 2.7f - 0.9f * float(i), -70, name, (float(i) + 0.5f) / 7);
                   });
    }
    SceneObject& waiting = scene.create(crow.name);
    waiting.setActive(false);
    crow.add(waiting);
}

/// The rat is small, so it is looked at from close by and low down, sideways and as it comes on.
void addRatPictures(Scene& scene) {
    // Takes a full position where `seat` takes only x, so that two rats can also stand at
    // different depths.
    const auto place = [](Scene& stage, Vec3 at, float yaw, std::string_view clip, float share) {
        const Figure rat = addRat(stage.create("rat", {at, fromEuler({0, yaw, 0})}));
        ClipAnimation& animation = rat.bones->get<ClipAnimation>();
        animation.sample(clip, share * animation.length(clip));
    };
    addPicture(scene, "rat-side", {0, 0.5f, 1.6f}, {0, 0.1f, 0}, 34, [place](Scene& stage) {
        place(stage, {0.45f, 0, -0.2f}, -90, "Idle", 0.1f);
        place(stage, {-0.45f, 0, 0.2f}, 90, "Idle", 0.75f);
    });
    addPicture(scene, "rat-face", {0.3f, 0.35f, 0.9f}, {0, 0.1f, 0.15f}, 30, [place](Scene& stage) {
        place(stage, {0, 0, 0}, 10, "Idle", 0.2f);
    });
    // These names must match clips that `addRat` loads. They are views of string literals, so the
    // stored poses can keep them.
    for (const std::string_view clip : {"Idle", "Run"}) {
        addPicture(scene, fmt::format("rat-{}", clip), {0, 0.9f, 4.2f}, {0, 0.1f, 0}, 44, [place, clip](Scene& stage) {
            for (int i = 0; i < 5; ++i) place(stage, {1.6f - 0.8f * float(i), 0, 0}, -90, clip, (float(i) + 0.5f) / 5);
        });
    }
    SceneObject& waiting = scene.create("rat");
    waiting.setActive(false);
    addRat(waiting);
}

/// Frames of a figure walking a tight bend, a tenth of a second apart from 1.5 s on: its feet should stay where they
/// come down, and neither pop nor twist as it turns over them.
struct Bend {
    std::string name;
    Figure (*add)(SceneObject&);
    // `speed` is how fast the figure moves along the circle, while `clipSpeed` is the playing
    // speed of its "Walk" clip. They are set separately, so a pace needs both.
    float radius, speed, clipSpeed;
    Vec3 eye, target;
};

void addWalkingFrames(Scene& scene, const Bend& bend) {
    constexpr float frameSeconds = 1.0f / 60;
    for (int frame = 0; frame < 12; ++frame) {
        // Twelve frames cover 1.5 to 2.6 seconds.
        const float seconds = 1.5f + 0.1f * float(frame);
        addPicture(scene, fmt::format("{}-bend-{:02}", bend.name, frame), bend.eye, bend.target, 50, [=](Scene& stage) {
            SceneObject& walker = stage.create("walker");
            ClipAnimation& clips = bend.add(walker).bones->get<ClipAnimation>();
            clips.play("Walk");
            clips.setSpeed("Walk", bend.clipSpeed);
            // Every picture walks the whole way again from time 0 with a new walker, so no frame
            // relies on another having been taken first.
            for (float t = 0; t < seconds; t += frameSeconds) {
                // Distance over radius gives radians: at speed 1.2 on a radius of 1.6, 1.5 seconds
                // make 1.125.
                const float angle = bend.speed * t / bend.radius;
                // The circle's centre is moved half a radius towards negative x, so the walk
                // begins at x = radius / 2. The heading is the tangent of the circle, which keeps
                // the figure facing the way it moves.
                walker.setPose({{bend.radius * (std::cos(angle) - 0.5f), 0, bend.radius * std::sin(angle)},
                                lookRotation({-std::sin(angle), 0, std::cos(angle)})});
                // Advances after the pose is set, so that the animation and the feet respond to
                // this step's position.
                stage.app().advance(frameSeconds);
            }
        });
    }
}

/// Frames of her turning round on the spot as she does to face him, a tenth of a second apart: her feet step round
/// one at a time, and are not swivelled under her.
void addTurningFrames(Scene& scene) {
    constexpr float frameSeconds = 1.0f / 60, degreesPerSecond = 340, turn = 150;
    for (int frame = 0; frame < 10; ++frame) {
        const float seconds = 0.5f + 0.1f * float(frame);
        addPicture(scene, fmt::format("vorma-turning-{:02}", frame), {0, 2.2f, 5.5f}, {0, 0.6f, 0}, 50,
                   [=](Scene& stage) {
                       SceneObject& vorma = stage.create("vorma");
                       addVorma(vorma).bones->get<ClipAnimation>().play("idle");
                       for (float t = 0; t < seconds; t += frameSeconds) {
                           // She stands at -90 for 0.3 seconds, then turns at 340 degrees a second
                           // and stops at 60 after about 0.74 seconds. At 0.5 seconds the heading
                           // is 68 - 90 = -22, so the first three frames catch the turn and the
                           // later ones show how the feet settle.
                           const float heading = std::clamp((t - 0.3f) * degreesPerSecond, 0.0f, turn) - 90;
                           vorma.setRotation(aroundAxis(axis::up, heading));
                           stage.app().advance(frameSeconds);
                       }
                   });
    }
}

}  // namespace

void defineFigureStudio(Application& app) {
    app.defineScene("FigureStudio", [](Scene& scene) {
        Sitter vorma{"vorma", addVorma, 2.74f, "Hit", art::figures::vormaClips()};
        // The film clips join the ordinary ones so that `addPictures` makes a picture of each of
        // them too.
        std::ranges::move(art::figures::vormaFilmClips(), std::back_inserter(vorma.clips));
        buildFloor(scene);
        addItemPictures(scene);
        addPictures(scene, vorma);
        // Her patrol's pace and her chase's on normal, with the clip speeds that her brain sets.
        addWalkingFrames(scene, {"vorma-patrol", addVorma, 1.6f, 1.2f, 0.9f, {0, 2.2f, 5.5f}, {0, 0.6f, 0}});
        addWalkingFrames(scene, {"vorma-chase", addVorma, 1.6f, 4.3f, 2, {0, 2.2f, 5.5f}, {0, 0.6f, 0}});
        addTurningFrames(scene);
        // The spider's dash to its food.
        addWalkingFrames(
            scene,
            {"spider-dash", addSpider, 1.2f, 10, 4.5f / art::figures::spiderPace, {0, 2.2f, 3.5f}, {0, 0.2f, 0}});
        addPictures(scene, {"merovel", addMerovel, 2.87f, "attack", art::figures::merovelClips()});
        // Her patrol's pace, with the clip speed that her brain sets.
        addWalkingFrames(scene, {"merovel-patrol", addMerovel, 3, 3.8f, 1.4f, {-3, 2.2f, 7.5f}, {-3, 0.8f, 1}});
        addSpiderPictures(scene);
        addCrowPictures(scene);
        addFallenFigurePictures(scene);
        addRatPictures(scene);
    });
}

}  // namespace scenes
