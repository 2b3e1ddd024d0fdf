#pragma once

#include <functional>
#include <initializer_list>

#include "platform/animation/clip_animation.h"
#include "platform/assets/sound_data.h"
#include "platform/assets/texture_data.h"
#include "platform/audio/audio_player.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "scenes/figures/figures.h"

/// What every film is made with.
namespace scenes::films {

struct Lens {
    float fieldOfView = 60;
    float farPlane = 35;
};

/// A camera that outranks the player's, and plays `move` in its parent's coordinates whenever it comes on.
platform::SceneObject& addCamera(platform::SceneObject& parent, std::string_view name, const platform::ClipRecipe& move,
                                 const Lens& lens = {}, const std::string& clipName = "Move");

/// Calls `handler` when the move of that camera fires `event`.
void on(const platform::SceneObject& camera, std::string_view event, std::function<void()> handler);

platform::Pose facing(platform::Vec3 position, float yaw);

/// Has her play that clip whenever she comes on.
platform::ClipAnimation& act(const Figure& figure, const std::string& clip);

/// Lifts a figure out of the dark for a close shot. It loads her materials, so call it only once the film runs.
void fillLight(const platform::SceneObject& skin);

/// Makes `object` play `sound` whenever it comes on, heard alike everywhere.
platform::AudioPlayer& score(platform::SceneObject& object, const platform::SoundRecipe& sound, float volume = 1);

/// A title card, switched off.
platform::Image& addCard(platform::SceneObject& object, const platform::TextureRecipe& card,
                         const platform::Placement& where);

/// Pictures "film-NAME-TIME" for the tour, at those seconds after `start` has set the film going.
void addStrip(platform::Scene& scene, std::string_view name, std::initializer_list<float> times,
              const std::function<void(platform::Application&)>& start);

}  // namespace scenes::films
