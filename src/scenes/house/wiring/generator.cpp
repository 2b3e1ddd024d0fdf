#include "scenes/house/wiring/generator.h"

#include "art/mechanisms/generator.h"
#include "art/sounds/mechanisms.h"
#include "common/player_zone.h"
#include "house/mechanisms/generator.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using house::generatorSound;

constexpr std::string_view shudderClip = "Shudders";
/// A worn engine, a little faster than the clip.
constexpr float shudderSpeed = 1.15f;

/// Sets the generator off the first time he comes by, and is gone.
class GeneratorZone : public PlayerZone {
public:
    Ref<SceneObject> generator;

private:
    void onPlayerEnter() override {
        generator->get<generatorSound>().startGen();
        generator->get<ClipAnimation>().play(shudderClip);
        self().setActive(false);
    }
};

}  // namespace

void addGenerator(Scene& scene, GameParts& parts) {
    const Pose& pose = parts.house.cellar.generator;
    const Vec3 middle{0, art::generator::size.y / 2, 0};

    SceneObject& stand = scene.create("GeneratorStand", pose);
    stand.add<BoxCollider>(art::generator::size, middle);
    stand.add<NavObstacle>(art::generator::size, middle, true);

    SceneObject& generator = stand.addChild("Generator");
    generator.add<MeshRenderer>(scene.load(art::generator::body()));
    auto& clips = generator.add<ClipAnimation>();
    clips.addClip(std::string(shudderClip), scene.load(art::generator::shudders()));
    auto& speed = generator.add<house::AnimationSpeed>();
    speed.animationTarget = clips;
    speed.speed = shudderSpeed;

    auto& source = generator.add<AudioPlayer>();
    source.clip = scene.load(art::sounds::generatorRunning());
    source.loop = true;
    generator.add<generatorSound>().generatorStart = scene.load(art::sounds::generatorStart());

    // Across the floor in front of it, so that he cannot cross the workshop's west end without setting it off.
    const Bounds passing = Bounds::around({0, 1.2f, 2.2f}, {5, 2.4f, 3.6f}).transformed(pose.matrix());
    addPlayerZone(scene, "GeneratorZone", passing).add<GeneratorZone>().generator = generator;

    const Pose eye = pose * Pose{{1.2f, 1.7f, 2.6f}, lookRotation(Vec3(-1.2f, -1.2f, -2.6f))};
    scene.create("View", eye).add<Viewpoint>("room-workshop-generator");
}

}  // namespace scenes
