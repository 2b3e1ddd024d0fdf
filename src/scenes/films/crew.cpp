/*
 * Helpers for staging films: cameras moved by clips, acting figures, light, sound, title cards and
 * viewpoints along a film. Cameras, actors and scores are set to start when their objects are
 * switched on, so a film can prepare them beforehand and cue them by activation. `addStrip`
 * replays a film from its start for each picture.
 */
#include "scenes/films/crew.h"

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"

namespace scenes::films {

using namespace platform;

SceneObject& addCamera(SceneObject& parent, std::string_view name, const ClipRecipe& move, const Lens& lens,
                       const std::string& clipName) {
    SceneObject& object = parent.addChild(name);
    auto& camera = object.add<Camera>();
    camera.fieldOfView = lens.fieldOfView;
    camera.farPlane = lens.farPlane;
    camera.priority = 100;
    auto& clips = object.add<ClipAnimation>();
    clips.addClip(clipName, parent.scene().load(move));
    clips.playWhenSwitchedOn(clipName);
    return object;
}

// The camera needs a `ClipAnimation`, such as `addCamera` gives it.
void on(const SceneObject& camera, std::string_view event, std::function<void()> handler) {
    camera.get<ClipAnimation>().onEvent(std::string(event), std::move(handler));
}

Pose facing(Vec3 position, float yaw) {
    return {position, fromEuler({0, yaw, 0})};
}

ClipAnimation& act(const Figure& figure, const std::string& clip) {
    auto& clips = figure.bones->get<ClipAnimation>();
    clips.playWhenSwitchedOn(clip);
    return clips;
}

void fillLight(const SceneObject& skin) {
    // Adds to the present glow, so a second call on the same skin brightens it again.
    for (LiveMaterial& material : skin.get<MeshRenderer>().materials()) material.glow += Vec3(0.045f, 0.036f, 0.03f);
}

AudioPlayer& score(SceneObject& object, const SoundRecipe& sound, float volume) {
    auto& source = object.add<AudioPlayer>();
    source.clip = object.scene().load(sound);
    source.playWhenSwitchedOn = true;
    source.carry.placed = false;
    source.setVolume(volume);
    return source;
}

Image& addCard(SceneObject& object, const TextureRecipe& card, const Placement& where) {
    object.setActive(false);
    object.add<UiRect>(where);
    return object.add<Image>(object.scene().load(card));
}

void addStrip(Scene& scene, std::string_view name, std::initializer_list<float> times,
              const std::function<void(Application&)>& start) {
    SceneObject& strip = scene.create("Film strip");
    for (const float time : times) {
        auto& view = strip.add<Viewpoint>(fmt::format("film-{}-{:04.1f}", name, time));
        view.showsInterface = view.usesGameCamera = true;
        view.prepare = [start, time](Application& app) {
            constexpr float frameLength = 0.025f;
            start(app);
            // Counts whole frames, so that no rounding error builds up in a running time: 2.5
            // seconds are 100 steps of 0.025, and time 0 shows the state right after `start`.
            for (long frame = std::lround(time / frameLength); frame > 0; --frame) app.advance(frameLength);
        };
    }
}

}  // namespace scenes::films
