#pragma once

#include "common/script.h"
#include "platform/assets/sound_data.h"

/// What the files that build and wire the car have in common.
namespace scenes {

struct CarParts;
struct GameParts;

namespace rigging {

using namespace platform;

struct NamedClip {
    std::string_view name;
    ClipRecipe recipe;
};

ClipAnimation& addClips(SceneObject& object, std::initializer_list<NamedClip> clips);
/// It plays whenever the object comes on.
ClipAnimation& addOpeningClip(SceneObject& object, std::string_view name, const ClipRecipe& clip);
/// A trigger volume, in its parent's coordinates.
SceneObject& addZone(SceneObject& parent, std::string_view name, const Bounds& box);
/// Off. It sounds when it is switched on.
SceneObject& addSound(SceneObject& parent, std::string_view name, const SoundRecipe& sound, bool loop = false);
SceneObject& addHidden(SceneObject& parent, std::string_view name, const Pose& local = {});

}  // namespace rigging

/// Off, each of them.
struct EscapeFilms {
    platform::Ref<platform::SceneObject> withHer, withoutHer;
};

/// Off: a cloud of mortar before the wall.
platform::SceneObject& addBrickDust(platform::SceneObject& wall, int puffs);
EscapeFilms addEscapeFilms(const GameParts& parts);
/// Fills in the car's fields of playerDead. `sensors` holds all that would answer the car's moving.
void addRunningDownSet(const GameParts& parts, platform::SceneObject& sensors);

/// For the tour.
void addCarStills(platform::Scene& scene, const CarParts& car);
void addCarFilmStrips(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
