/*
 * Loads the mesh and the sounds once, then makes a template that gives a copy its mesh, a solid
 * body, a child trigger that hears it land and a wider trigger that feels the player's touch. Both
 * triggers grow out of the same solid box, so a change to that box moves them as well. The way the
 * piece rests decides the shape of the boxes and which scripts are attached.
 */
#include "scenes/house/props/loose_prop.h"

#include "art/sounds/props.h"
#include "house/props/companions.h"
#include "house/props/falling_props.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {
namespace {

using namespace house;
using Rest = LooseProp::Rest;

bool standsFree(Rest rest) {
    return rest == Rest::standing || rest == Rest::candlestick;
}

// A painting's origin is on the wall, so its box is pushed forward: at 0.04 deep its centre is at
// z 0.03 and its back is 0.01 clear of the wall.
Bounds solidBox(const LooseProp& kind) {
    const Vec3 size = kind.prop.size;
    return kind.rest == Rest::hanging ? Bounds::around({0, 0, size.z / 2 + 0.01f}, size) : art::standing(size);
}

/// Where the player counts as touching it. It reaches out past the furniture or the wall that keeps him off.
Bounds brushBox(const LooseProp& kind) {
    Bounds box = solidBox(kind).grown(0.1f);
    if (kind.rest == Rest::perched) box.max.z += 0.35f;
    if (kind.rest == Rest::hanging) {
        box.max.z += 0.12f;
        box.min.y -= 0.3f;
    }
    return box;
}

/// What touches the floor once it has fallen, and not before.
Bounds landingBox(const LooseProp& kind) {
    Bounds box = solidBox(kind).grown(0.06f);
    if (kind.rest == Rest::perched || kind.rest == Rest::hanging) return box;
    // A piece that starts on the floor would touch it at once, so the bottom of the trigger is
    // lifted: at 2 high it begins at 1.3, and meets the floor as the piece tips over.
    box = box.grown(0.2f);
    box.min.y = 0.65f * kind.prop.size.y;
    return box;
}

Collider& addBox(SceneObject& object, const Bounds& box) {
    return object.add<BoxCollider>(box.size(), box.centre());
}

void addBody(SceneObject& object, const LooseProp& kind) {
    const Vec3 size = kind.prop.size;
    if (kind.rest == Rest::candlestick) {
        // At 1.5 high the capsule is 1.4 long with its centre at 0.8, halfway between 0.1 and 1.5,
        // so it stands on top of the flat foot added next.
        object.add<CapsuleCollider>(0.16f, size.y - 0.1f, Vec3(0, size.y / 2 + 0.05f, 0));
        addBox(object, art::standing({size.x, 0.1f, size.z}));
    } else {
        addBox(object, solidBox(kind));
    }
    object.add<PhysicsBody>().setKinematic(true);
}

/// The script that hears it land, on a trigger of its own in the middle of which the noise is made.
void addLanding(SceneObject& object, const LooseProp& kind, const std::vector<SoundClip>& sounds,
                const ObjectTemplate& noiseMarker) {
    const Bounds box = landingBox(kind);
    SceneObject& trigger = object.addChild("Landing", {box.centre()});
    trigger.setLayer(layers::item);
    trigger.add<BoxCollider>(box.size()).setTrigger();
    trigger.add<AudioPlayer>();

    // Generic because the four scripts are separate types that share these field names. A painting
    // hands over its whole list of sounds; for the others `front()` needs `landing` to hold at
    // least one.
    const auto wire = [&](auto& script, const auto& sound) {
        script.ParentObject = object;
        script.spawnObject = noiseMarker;
        script.ObjectLjud = sound;
    };
    switch (kind.rest) {
        case Rest::standing:
        case Rest::leaning: return wire(trigger.add<objectFallFloor>(), sounds.front());
        case Rest::candlestick: return wire(trigger.add<ljusstakeFallFloar>(), sounds.front());
        case Rest::perched: return wire(trigger.add<ObjectFallFloorMultiple>(), sounds.front());
        case Rest::hanging: return wire(trigger.add<objectsFallFloorTavla>(), sounds);
    }
}

void addBrush(SceneObject& object, const LooseProp& kind, const SoundClip& totter) {
    if (kind.rest == Rest::hanging) {
        object.add<rivNerTavla>();
    } else {
        object.add<AudioPlayer>();
        object.add<disableKinematic>().sound = totter;
    }
    auto& shove = object.add<Shove>();
    shove.trigger = addBox(object, brushBox(kind)).setTrigger();
    if (standsFree(kind.rest)) shove.standingSize = kind.prop.size;
}

}  // namespace

ObjectTemplate makeLooseProp(Scene& scene, std::string_view name, const LooseProp& kind,
                             const ObjectTemplate& noiseMarker) {
    const Mesh mesh = scene.load(art::model("loose/" + kind.look, kind.prop));
    const SoundClip totter = scene.load(art::sounds::propKnockedLoose());
    std::vector<SoundClip> sounds;
    for (const SoundRecipe& sound : kind.landing) sounds.push_back(scene.load(sound));

    // Captures by value, so the recipe keeps its own copies of `kind` and `noiseMarker`, which are
    // references to what the caller holds.
    return scene.makeTemplate(std::string(name), [=](SceneObject& object) {
        object.add<MeshRenderer>(mesh).contactShadow = standsFree(kind.rest) ? 0.8f * kind.prop.size.x : 0;
        addBody(object, kind);
        addLanding(object, kind, sounds, noiseMarker);
        addBrush(object, kind, totter);
    });
}

}  // namespace scenes
