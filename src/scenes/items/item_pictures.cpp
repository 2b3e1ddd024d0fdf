/*
 * Sets up for each item a viewpoint, a copy on the ground and, if it fills a hand, a held copy.
 * The copies of all items share one spot, so they stay switched off until a view's prepare step
 * shows its own.
 */
#include "scenes/items/item_pictures.h"

#include <fmt/format.h>

#include "platform/render/viewpoint.h"
#include "scenes/items/catalogue.h"
#include "scenes/items/in_hand.h"

namespace scenes {

using namespace platform;

void addItemPictures(Scene& scene) {
    for (Item item : player::allItems) {
        // Backs off in proportion to the item's diagonal, but never comes nearer than 1: a
        // diagonal of 2 gives 1.4.
        const float away = std::max(1.0f, glm::length(itemProp(item).size) * 0.7f);
        SceneObject& eye = scene.create("ItemPicture", {Vec3(0, 1.05f, 1.2f) * away, fromEuler({35, 172, 0})});
        SceneObject& lying = layItem(scene, item, {{0.4f, 0, 0}, fromEuler({0, 25, 0})});
        lying.setActive(false);
        const Ref<SceneObject> held = fillsHand(item) ? &addHeldItem(eye, item) : nullptr;

        auto& view = eye.add<Viewpoint>(fmt::format("item-{}", lookOf(item).name));
        view.prepare = [lying = Ref(lying), held](Application&) {
            lying->setActive(true);
            if (held) held->setActive(true);
        };
    }
}

}  // namespace scenes
