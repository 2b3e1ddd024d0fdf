/*
 * Builds one object at the box's centre and gives it a trigger collider of the box's full size, so
 * the two together cover the box.
 */
#include "scenes/house/wiring/zones.h"

#include "common/layers.h"

namespace scenes {

platform::SceneObject& addPlayerZone(platform::Scene& scene, std::string_view name, const platform::Bounds& box) {
    platform::SceneObject& zone = scene.create(name, {box.centre()});
    zone.setLayer(common::layers::meetsPlayerOnly);
    zone.setStatic(true);
    zone.add<platform::BoxCollider>(box.size()).setTrigger();
    return zone;
}

}  // namespace scenes
