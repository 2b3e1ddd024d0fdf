/*
 * Makes the items that lie about in the world, either fixed or loose. dress gives both kinds a
 * tag, a layer, a box to aim at and a model. lay adds a contact shadow and no more, and both forms
 * of layItem and the template go through it, so their results agree. makeLooseItem adds a physics
 * body, a trigger and the script that handles the landing.
 */
#include "scenes/items/items.h"

#include "art/items/items.h"
#include "house/props/companions.h"
#include "house/props/falling_props.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/dropped_item.h"
#include "player/items/item_table.h"
#include "scenes/house/traps/hazards.h"
#include "scenes/items/catalogue.h"

namespace scenes {
namespace {

using namespace player;

/// Wide enough to be aimed at with a thumb, and low enough to lie in a shut drawer.
Vec3 targetSize(Item item) {
    // Raises each side to a minimum of its own: a key of 0.1 by 0.02 by 0.05 gets a box of 0.5 by
    // 0.14 by 0.5, while a longer side keeps its length.
    return glm::max(itemProp(item).size, Vec3(0.5f, 0.14f, 0.5f));
}

/// `base` is the middle of its underside.
MeshRenderer& dress(SceneObject& object, Item item, int layer, Vec3 base) {
    const Vec3 size = targetSize(item);
    object.setTag(kindOf(item).tag);
    object.setLayer(layer);
    object.add<BoxCollider>(size, base + axis::up * (size.y / 2));
    return object.addChild("Model", {base}).add<MeshRenderer>(object.scene().load(itemModel(item)));
}

SceneObject& lay(SceneObject& object, Item item) {
    MeshRenderer& model = dress(object, item, layers::seenOnly, Vec3(0));
    // A soft shadow just above the surface under it, so that it rests there; about as wide as it lies.
    const Vec3 size = itemProp(item).size;
    // A longer side of 0.5 gives 0.33 + 0.03 = 0.36; from about 0.86 on, the cap of 0.6 holds.
    model.contactShadow = std::min(0.66f * std::max(size.x, size.z) + 0.03f, 0.6f);
    model.shadowLift = 0.008f;
    return object;
}

}  // namespace

std::string_view itemName(Item item) {
    // Only the object's name differs for the teddy; dress still gives it the tag of its kind.
    return item == Item::teddy ? "Teddy" : kindOf(item).tag;
}

art::Prop itemProp(Item item) {
    return lookOf(item).prop();
}

MeshRecipe itemModel(Item item) {
    return art::items::itemMesh(lookOf(item).name, itemProp(item));
}

SceneObject& layItem(Scene& scene, Item item, const Pose& spot) {
    return lay(scene.create(itemName(item), spot), item);
}

SceneObject& layItem(SceneObject& parent, Item item, const Pose& local) {
    return lay(parent.addChild(itemName(item), local), item);
}

ObjectTemplate lyingItemTemplate(Scene& scene, Item item) {
    // Captures the item by value, since copies may be made long after this function has returned.
    return scene.makeTemplate(std::string(itemName(item)), [item](SceneObject& copy) { lay(copy, item); });
}

void makeLooseItem(SceneObject& object, Item item, const ObjectTemplate& noiseMarker) {
    const Vec3 size = targetSize(item);
    // Half the box's height down, so that the box is centred on the origin. The model stands on
    // the bottom of the box, so an item thinner than 0.14 still rests on the floor and does not
    // float.
    dress(object, item, layers::item, axis::down * (size.y / 2));
    object.add<PhysicsBody>().setAngularDrag(4);
    // Reaches 0.05 beyond the solid box on each side, so it meets things just before that box
    // does.
    object.add<BoxCollider>(size + 0.1f).setTrigger();
    object.add<objectIsMoving>();
    object.add<AudioPlayer>();

    const SoundClip sound = object.scene().load(lookOf(item).landing());
    // Takes a landing script of whatever type, as long as it has these three fields.
    const auto wire = [&](auto& landing) {
        landing.ParentObject = object;
        landing.spawnObject = noiseMarker;
        landing.ObjectLjud = sound;
    };
    switch (item) {
        case Item::teddy:  // Too soft for her to hear.
            object.add<teddyFalls>().ParentObject = object;
            object.add<house::onlySound>().ObjectLjud = sound;
            break;
        case Item::arrow: wire(object.add<house::arrowFalls>()); break;
        case Item::freezeTrap:
            wire(object.add<HandObjectFalls>());
            rigFreezeTrap(object, noiseMarker);
            break;
        default: wire(object.add<HandObjectFalls>());
    }
}

}  // namespace scenes
