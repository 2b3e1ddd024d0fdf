/*
 * Turns a cabinet's recipe into fixed and moving parts in a room. fitCabinet places the carcass
 * and goes through leaves and drawers; a part that opens goes to fitPart, which looks its kind up
 * in a table, builds the moving object and adds the watcher found there. The watcher supplies the
 * names of the clips and the closed tag, so it has to exist before the motion is added.
 */
#include "scenes/house/fittings/cabinets.h"

#include "art/sounds/doors.h"
#include "house/doors/cabinet_watchers.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace platform;
namespace sounds = art::sounds;

template <class Script, SoundRecipe (*sound)()>
house::Watcher& watchLeaf(SceneObject& leaf) {
    auto& watcher = leaf.add<Script>();
    watcher.doorLjud = leaf.scene().load(sound());
    // Compiled only for watchers that declare the field, so a new watcher type opts in to the
    // second sound or the obstacle by its members.
    if constexpr (requires { watcher.doorLjud2; }) watcher.doorLjud2 = leaf.scene().load(sounds::wardrobeClose());
    if constexpr (requires { watcher.Innerdoor; }) {
        const auto& solid = leaf.get<BoxCollider>();
        watcher.Innerdoor = leaf.add<NavObstacle>(solid.size(), solid.centre());
    }
    return watcher;
}

template <class Script>
house::Watcher& watchDrawer(SceneObject& drawer) {
    auto& watcher = drawer.add<Script>();
    watcher.LodaUt = drawer.scene().load(sounds::drawerOut());
    watcher.LodaIn = drawer.scene().load(sounds::drawerIn());
    return watcher;
}

constexpr struct Fitting {
    Opens opens;
    std::string_view name;
    house::Watcher& (*watch)(SceneObject&);
} fittings[] = {
    {Opens::wardrobe, "WardrobeDoor", watchLeaf<house::OpenCloseGarde1, sounds::wardrobeOpen>},
    {Opens::fridge, "FridgeDoor", watchLeaf<house::OpenCloseKyl, sounds::fridgeDoor>},
    {Opens::kitchenDoor1, "CounterDoor", watchLeaf<house::OpenCloseKitchenDoor1, sounds::kitchenCabinetDoor>},
    {Opens::kitchenDoor2, "CupboardDoor", watchLeaf<house::OpenCloseKitchenDoor2, sounds::kitchenCabinetDoor>},
    {Opens::hallGlassLeft, "GlassDoor", watchLeaf<house::openCloseVitrindoorL, sounds::glassCabinetDoor>},
    {Opens::hallGlassRight, "GlassDoor", watchLeaf<house::openCloseVitrindoorR, sounds::glassCabinetDoor>},
    {Opens::diningGlassLeft, "GlassDoor", watchLeaf<house::openCloseVitrindoorVRL, sounds::glassCabinetDoor>},
    {Opens::diningGlassRight, "GlassDoor", watchLeaf<house::openCloseVitrindoorVRR, sounds::glassCabinetDoor>},
    {Opens::loda1, "Loda", watchDrawer<house::OpenCloseLoda1>},
    {Opens::loda2, "ByroLoda", watchDrawer<house::OpenCloseLoda2>},
};

Compartment fitPart(Room& room, const art::MovingPart& part, const Pose& cabinet, Opens opens) {
    // `opens` must have a row in the table; `never` has none, and fitCabinet keeps it out.
    const Fitting& fitting = *std::ranges::find(fittings, opens, &Fitting::opens);
    Scene& scene = room.object().scene();
    const Pose shut = cabinet * part.rest;
    room.shade(part.prop, shut);

    SceneObject& mover = addLeaf(scene, fitting.name, shut, part.mesh, part.prop.solids);
    const house::Motion& motion = fitting.watch(mover).motion();
    addMotion(mover, motion, {.yaw = part.swing, .slide = part.slide});
    mover.setTag(motion.closedTag);

    const Pose spot{part.spot};
    // A drawer's spot is its child and rides along; a leaf's stands free in the scene, so it stays
    // in place when the door swings. The free one therefore needs the cabinet's pose applied by
    // hand.
    return {mover, part.slide > 0 ? mover.addChild("Spot", spot) : scene.create("Spot", cabinet * spot)};
}

}  // namespace

CabinetParts fitCabinet(Room& room, HouseParts& parts, const art::Cabinet& cabinet, const Pose& pose,
                        const CabinetUse& use) {
    const auto fitAll = [&](const std::vector<art::MovingPart>& moving, const std::vector<Opens>& kinds) {
        std::vector<Compartment> fitted;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            // Parts that do not open become part of the room and are left out of the result, so
            // indexes shift: kinds {never, loda2} for two drawers return one compartment, for the
            // second drawer.
            if (i >= kinds.size() || kinds[i] == Opens::never) {
                room.put(moving[i].prop, pose * moving[i].rest);
                continue;
            }
            fitted.push_back(fitPart(room, moving[i], pose, kinds[i]));
            parts.shutAtNight.push_back(fitted.back().mover);
        }
        return fitted;
    };
    room.put(cabinet.carcass, pose);
    return {pose, fitAll(cabinet.leaves, use.leaves), fitAll(cabinet.drawers, use.drawers)};
}

}  // namespace scenes
