/*
 * Builds a flock as one parent object that carries the burst clip, the sound and destroyBats, with
 * one child per bat that has its own joints and flapping clip. The clips and the sound start by
 * themselves on activation, so whoever switches the flock on has nothing else to call.
 */
#include "scenes/house/wiring/bats.h"

#include "antagonist/scares/bats.h"
#include "art/figures/bat.h"
#include "art/sounds/scares.h"
#include "platform/animation/clip_animation.h"
#include "platform/audio/audio_player.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {
namespace {

using namespace platform;

constexpr std::string_view burstClip = "BatsBurst", flapClip = "BatFlap";

}  // namespace

SceneObject& addBats(Scene& scene, const Pose& pose, std::string_view name) {
    SceneObject& flock = scene.create(std::string(name), pose);
    auto& flight = flock.add<ClipAnimation>();
    flight.addClip(std::string(burstClip), scene.load(art::figures::batsBurst()));
    flight.playWhenSwitchedOn(std::string(burstClip));

    const Mesh body = scene.load(art::figures::batBody());
    const Clip flap = scene.load(art::figures::batFlap());
    const std::vector<Joint> skeleton = art::figures::batSkeleton();
    // Stepping by 5 modulo 12 gives twelve different speeds before one repeats: bats 0, 1 and 2
    // beat at 0.85, 1.035 and 1.22.
    for (int index = 0; index < art::figures::flockSize; ++index) {
        SceneObject& bat = flock.addChild(art::figures::batName(index));
        bat.add<MeshRenderer>(body);
        addJoints(bat, skeleton);
        auto& wings = bat.add<ClipAnimation>();
        wings.addClip(std::string(flapClip), flap);
        wings.playWhenSwitchedOn(std::string(flapClip));
        // No two beat together for long.
        wings.setSpeed(flapClip, 0.85f + 0.037f * float((index * 5) % 12));
    }
    // Comes after the loop, so that the bats exist when the burst's first frame is applied.
    flight.sample(burstClip, 0);

    auto& voice = flock.add<AudioPlayer>();
    voice.clip = scene.load(art::sounds::batsBurst());
    voice.playWhenSwitchedOn = true;
    voice.carry = {.near = 3, .far = 40};
    flock.add<antagonist::destroyBats>().bats = flock;
    flock.setActive(false);
    return flock;
}

}  // namespace scenes
