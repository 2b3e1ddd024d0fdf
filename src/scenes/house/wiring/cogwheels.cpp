/*
 * Puts the toy cupboard's fixed body into the playhouse and hangs its moving parts under a root
 * object at the same foot: the leaf, the bolt and the two wheels, which one clip on the root sets
 * going. The wheels and the root are given to the player's hands, and an invisible box over the
 * axles gives the hands' ray something to find. The clip component has to be on the root before
 * the voice is added, since the voice hooks into its event.
 */
#include "scenes/house/wiring/cogwheels.h"

#include "art/mechanisms/toy_cupboard.h"
#include "art/sounds/mechanisms.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::toyCupboard;

// hatchSpace names the child when it is made and finds it again in the views, so both use this one
// constant.
constexpr std::string_view openClip = "openToyLock", hatchSpace = "BehindHatch";

SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& pose) {
    SceneObject& part = parent.addChild(name, pose);
    part.add<MeshRenderer>(parent.scene().load(mesh));
    return part;
}

SceneObject& addLeaf(SceneObject& cupboard) {
    SceneObject& leaf = addPart(cupboard, leafName, art::toyCupboard::leaf(), {hinge});
    // A little larger than the leaf, so that no ray slips past its edges into the cupboard.
    const Vec3 size = leafSize + Vec3(0.06f, 0.06f, 0);
    // The leaf's origin is its lower hinge corner, so the box is centred half a leaf along and up,
    // which spreads the extra 0.06 as 0.03 past each edge. Its front face is at z = 0.02.
    leaf.add<BoxCollider>(size, Vec3(leafSize.x / 2, leafSize.y / 2, 0.02f - leafSize.z / 2));
    return leaf;
}

/// Hidden until the player mounts it: the very model of the item.
SceneObject& addWheel(SceneObject& cupboard, std::string_view name, player::Item item, Vec3 axle, float phase) {
    SceneObject& wheel = addPart(cupboard, name, itemModel(item), {axle, onAxle(phase)});
    wheel.setActive(false);
    return wheel;
}

/// Both axles, where the hands' ray finds them; it stays clear of the hatch below.
SceneObject& addAxles(SceneObject& cupboard) {
    // Midway between the axles, so that one box covers both.
    SceneObject& axles = cupboard.addChild("Axles", {(largeAxle + smallAxle) / 2.0f});
    axles.setTag("stortkugg");
    axles.setLayer(layers::seenOnly);
    axles.add<BoxCollider>(Vec3(1.35f, 0.8f, 0.3f), Vec3(0, 0, 0.08f));
    return axles;
}

void addVoice(SceneObject& cupboard) {
    SceneObject& works = cupboard.addChild("Clockwork", {{0, largeAxle.y, front}});
    auto& voice = works.add<AudioPlayer>();
    // The opening clip's event sets off the sound, so playing the clip is enough to be heard.
    cupboard.get<ClipAnimation>().onEvent(
        std::string(clockworkStarts),
        [voice = Ref(voice), sound = cupboard.scene().load(art::sounds::toyCupboardOpens())] {
            voice->playOneShot(sound);
        });
}

void addViews(SceneObject& cupboard) {
    const auto view = [&](const std::string& name, const Pose& eye, float seconds) {
        Viewpoint& viewpoint = cupboard.addChild("View", eye).add<Viewpoint>("room-playhouse-hatch" + name);
        // Zero leaves the cupboard as it was built, with the hatch shut and no wheels.
        if (seconds == 0) return;
        viewpoint.prepare = [works = Ref(cupboard), seconds](Application& app) {
            // The wheels are off until mounted, so they are switched on before the clip turns
            // them.
            for (const auto& wheel : {largeWheelName, smallWheelName}) works->findDescendant(wheel)->setActive(true);
            works->get<ClipAnimation>().play(std::string(openClip));
            // Whatever a layout lays behind the hatch.
            for (SceneObject* laid : works->findDescendant(hatchSpace)->children()) laid->setActive(true);
            for (float time = 0; time < seconds; time += 0.02f) app.advance(0.02f);
        };
    };
    const Pose room{{1.9f, 2.4f, 4.2f}, lookRotation(Vec3(-1.9f, -0.9f, -3.4f))};
    view("", room, 0);
    view("-open", room, 3);
    // Close up, as the wheels turn and the bolt climbs.
    view("-turning", {{0.1f, 2.2f, 2.2f}, lookRotation(Vec3(-0.1f, -0.05f, -1))}, 0.7f);
}

}  // namespace

CogwheelParts addCogwheelHatch(Scene& scene, GameParts& parts) {
    const Pose& foot = parts.house.yard.playhouseHatch;
    parts.house.building.room(RoomId::playhouse).put(cupboard(), foot);
    SceneObject& root = scene.create("ToyCupboard", foot);
    root.add<ClipAnimation>().addClip(std::string(openClip), scene.load(opens()));
    addLeaf(root);
    addPart(root, boltName, bolt(), {boltRest});
    addVoice(root);

    auto& hands = parts.player.body->get<player::PickUp>();
    // The large wheel is mounted unturned and the small one at smallWheelPhase; both stay hidden
    // until switched on through these references.
    hands.kugg1inPlace = addWheel(root, largeWheelName, player::Item::kugg1, largeAxle, 0);
    hands.kugg2inPlace = addWheel(root, smallWheelName, player::Item::kugg2, smallAxle, smallWheelPhase);
    hands.playHouseLucka = root;
    const CogwheelParts cogwheels{root, addAxles(root), root.addChild(hatchSpace, {{0, openingBottom, 0.5f}})};
    addViews(root);
    return cogwheels;
}

}  // namespace scenes
