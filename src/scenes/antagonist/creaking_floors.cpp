#include "scenes/antagonist/creaking_floors.h"

#include "art/architecture/loose_boards.h"
#include "art/sounds/props.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/house/plan/rooms.h"

namespace scenes {
namespace {

using namespace platform;
using enum RoomId;

/// In world x and z. At yaw 0 the boards run from west to east.
struct Patch {
    RoomId room;
    float x, z, yaw;
};

// clang-format off
constexpr Patch ordinaryPatches[] = {
    {gallery, 20.4f, 19.2f, 90},   {gallery, 24.8f, 30.6f, 0}, {corridor, 21.6f, 13.5f, 0}, {bedroom1, 10.8f, 23.5f, 90},
    {diningRoom, 19.2f, 12.2f, 0}, {parlour, 8, 20.8f, 0},     {study, 31, 22.5f, 90},      {landing, 16, 15.8f, 0},
};
constexpr Patch extremePatches[] = {
    {gallery, 15.8f, 29.6f, 0},    {gallery, 21.5f, 16.4f, 0}, {bedroom2, 5.6f, 16.6f, 0},   {bedroom3, 31, 28.7f, 90},
    {diningRoom, 25.4f, 7.4f, 90}, {study, 31, 27.6f, 0},      {landing, 24.5f, 12.8f, 0},  {lumberLoft, 10, 15, 0},
};
// clang-format on

/// The player's capsule is a unit wide: his feet are on the boards by the time that it meets this.
constexpr Vec3 zoneSize{art::looseBoardsSize.x - 0.6f, 1.6f, art::looseBoardsSize.y - 0.6f};

/// Each patch has a creak of its own, so that it can be known by ear.
void lay(SceneObject& group, const NoiseParts& noises, std::span<const Patch> patches) {
    Scene& scene = group.scene();
    const std::vector<SoundClip> creaks = scene.load(art::sounds::floorCreaks());
    for (const auto& [room, x, z, yaw] : patches) {
        const SoundClip& creak = creaks[group.children().size() % creaks.size()];
        SceneObject& boards = group.addChild("LooseBoards", {{x, planOf(room).floor(), z}, fromEuler({0, yaw, 0})});
        boards.add<MeshRenderer>(scene.load(art::looseBoards()));
        boards.add<AudioPlayer>();
        addNoiseZone(boards, noises, zoneSize).PlayerLjud = creak;
    }
}

}  // namespace

CreakingFloors buildCreakingFloors(Scene& scene, const NoiseParts& noises) {
    const CreakingFloors floors{scene.create("KnarrandeGolv"), scene.create("KnarrandeGolvExtreme")};
    lay(*floors.ordinary, noises, ordinaryPatches);
    lay(*floors.extreme, noises, ordinaryPatches);
    lay(*floors.extreme, noises, extremePatches);
    floors.extreme->setActive(false);
    return floors;
}

}  // namespace scenes
