/*
 * Lays out the spots where cans, keys and the crowbar may turn up, and hands each group to its own
 * component on one shared root. Every spot starts switched off, and each gets a viewpoint that
 * switches it on. The can and key places go back to the caller; the crowbar's are furnished here.
 */
#include "scenes/house/wiring/random_places.h"

#include <fmt/format.h>

#include "art/items/items.h"
#include "house/props/random_places.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace house;

// The count is given at each call, since it cannot be deduced from a braced list. A list with too
// few poses would still compile and leave default ones at the end.
template <std::size_t count>
std::array<Ref<SceneObject>, count> addPlaces(SceneObject& root, std::string_view name,
                                              const std::array<Pose, count>& spots) {
    std::array<Ref<SceneObject>, count> places;
    for (std::size_t i = 0; i < count; ++i) {
        // Numbered from 1 to agree with the fields: index 0 of the cans is "dunkPlace1". The root
        // only lends its scene here and does not become the parent.
        places[i] = root.scene().create(fmt::format("{}{}", name, i + 1), spots[i]);
        places[i]->setActive(false);
    }
    return places;
}

/// A look at each spot from above and in front, drawn, with whatever any layout lays there.
void addViews(std::string_view name, std::span<const Ref<SceneObject>> places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // From above, as spots face every way.
        const Vec3 from = places[i]->position() + Vec3(0, 2.6f, 0.8f);
        // The eye is 2.6 up and 0.8 along z, so it looks down about 17 degrees off the vertical.
        const Pose eye{from, lookRotation(places[i]->position() - from)};
        places[i]->scene().create("View", eye).add<Viewpoint>(fmt::format("{}-{}", name, i + 1)).prepare =
            [place = places[i]](Application&) {
                // The children are read when the view is prepared, so things laid here after
                // addViews has run show too. The place is captured by value, as the caller's array
                // may be gone by then.
                place->setActive(true);
                for (SceneObject* laid : place->children()) laid->setActive(true);
            };
    }
}

}  // namespace

RandomPlaceParts addRandomPlaces(Scene& scene, GameParts& parts) {
    const auto& cellar = parts.house.cellar.spots;
    const auto& ground = parts.house.ground.spots;
    const auto& upper = parts.house.upper.spots;

    SceneObject& root = scene.create("RandomPlaces");
    RandomPlaceParts places;
    places.cans = addPlaces<4>(root, "dunkPlace",
                               {cellar.choppingBlock, cellar.crowCrate, cellar.storeBarrel, upper.boxRoomFloor});
    auto& cans = root.add<RandomDunkPlace>();
    // Assigns through the tied references one by one, so the order on both sides must agree.
    std::tie(cans.dunkPlace1, cans.dunkPlace2, cans.dunkPlace3, cans.dunkPlace4) =
        std::tie(places.cans[0], places.cans[1], places.cans[2], places.cans[3]);

    addViews("random-can", places.cans);

    places.keys = addPlaces<3>(root, "keyPlace", {ground.hallBench, upper.bedroom1Dresser, ground.studyDesk});
    auto& keys = root.add<RandomKeyPlace>();
    std::tie(keys.keyPlace1, keys.keyPlace2, keys.keyPlace3) = std::tie(places.keys[0], places.keys[1], places.keys[2]);
    addViews("random-key", places.keys);

    // The crowbar is no item: it only lies about, somewhere else on each visit.
    const auto crowbars = addPlaces<3>(root, "kofotPlace", {cellar.storeShelf, upper.bedroom3Crate, cellar.crowTable});
    // Loaded once, for all three places.
    const auto mesh = scene.load(art::items::itemMesh("crowbar", art::items::crowbar()));
    for (const auto& place : crowbars) place->addChild("Crowbar").add<MeshRenderer>(mesh);
    auto& crowbar = root.add<RandomKofotPlace>();
    std::tie(crowbar.kofotPlace1, crowbar.kofotPlace2, crowbar.kofotPlace3) =
        std::tie(crowbars[0], crowbars[1], crowbars[2]);
    addViews("random-crowbar", crowbars);
    return places;
}

}  // namespace scenes
