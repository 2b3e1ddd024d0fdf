/*
 * Builds the room behind the menu and returns the camera and the two traps in it. Shell and
 * furniture go into one Cell as pieces with poses and lights, and the room's mesh, light map and
 * probes come from that cell. So whatever is to be baked has to be in the cell before those are
 * asked for. The figure and the traps are objects of their own, outside the cell. Both traps are
 * made at one pose with only the open one active, so a caller can swap them by switching one off
 * and the other on.
 */
#include "scenes/front/menu_set.h"

#include "art/architecture/trim.h"
#include "art/architecture/windows.h"
#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/lamps.h"
#include "art/furniture/seats.h"
#include "art/furniture/tables.h"
#include "art/materials/materials.h"
#include "art/traps/bear_trap.h"
#include "common/tags.h"
#include "platform/animation/clip_animation.h"
#include "platform/render/cell.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "scenes/figures/figures.h"

namespace scenes::front {
namespace {

using namespace platform;
namespace materials = art::materials;

// The camera stands over the origin and looks along z. The left half of its view lies under the menu's text.
constexpr float halfWidth = 7.5f, farWall = 6.6f, nearWall = -1, ceiling = 5.6f, tableTop = 1.55f;
constexpr Vec3 windowSill{2.9f, 1.9f, farWall};
constexpr Vec2 windowSize{1.9f, 2.7f};

// Lays floor, ceiling, far wall and window; there are no side walls and no near wall. Each slab's
// face mask takes one face out of the full set, and it is the one turned to the room: top for the
// floor, bottom for the ceiling, front for the wall.
void buildShell(art::Shape& shape) {
    // With z from -1 to 6.6 the middle is 2.8 and the slab measures 15 by 0.2 by 7.6. The floor is
    // lowered and the ceiling raised by 0.1, half that thickness, so their room sides lie exactly
    // at 0 and 5.6.
    const Vec3 middle(0, 0, (farWall + nearWall) / 2), floor(2 * halfWidth, 0.2f, farWall - nearWall);
    shape.with(materials::darkBoards())
        .aligned()
        .slab(middle - Vec3(0, 0.1f, 0), floor, art::face::all ^ art::face::top);
    shape.with(materials::ceilingBoards())
        .aligned()
        .slab(middle + Vec3(0, ceiling + 0.1f, 0), floor, art::face::all ^ art::face::bottom);

    // This frame is turned half round, so its negative z points out of the room: a slab from -0.2
    // to 0 fills world z 6.6 to 6.8. Its x is mirrored too, which does not show because the strips
    // are symmetric about 0.
    const art::Shape wall = shape.at({0, 0, farWall}, {0, 180, 0});
    const auto cover = [&](const Material& material, float from, float to) {
        wall.with(material).aligned().slab({{-halfWidth, from, -0.2f}, {halfWidth, to, 0}},
                                           art::face::all ^ art::face::front);
    };
    cover(materials::panelling(), 0, art::dadoHeight);
    cover(materials::damaskPaper(), art::dadoHeight, ceiling);
    // Taken from the shape and not from the turned wall, so the rail's end points are in room
    // coordinates.
    const art::Shape wood = shape.with(materials::darkWood());
    art::buildDadoRail(wood, {{-halfWidth, art::dadoHeight, farWall}, {halfWidth, art::dadoHeight, farWall}});

    // The wall runs on unbroken behind the window, which therefore stands 0.12 in front of it, at
    // z 6.48.
    const art::Shape window = shape.at(windowSill - Vec3(0, 0, 0.12f), {0, 180, 0});
    art::buildMoonlitGlass(window, windowSize, 0.1f);
    art::buildWindowCasing(window.with(materials::darkWood()), windowSize);
    art::buildBoardedWindow(window, windowSize, 0.1f);
}

// Adds a prop to the cell as one piece and moves its lights from the prop's space into the room's.
void put(Cell& cell, const art::Prop& prop, Vec3 position, float yaw = 180) {
    const Pose pose{position, fromEuler({0, yaw, 0})};
    // The seed is the number of pieces so far, plus one when used: the shell gets 1, the first
    // picture 2. Inserting or reordering props thus reseeds those after them. The builder is
    // captured by value because callers pass temporary props.
    const auto make = [build = prop.build, seed = cell.pieces.size()] {
        art::Shape shape(seed + 1);
        build(shape);
        return shape.mesh();
    };
    cell.pieces.push_back({make, pose});
    for (const art::PropLight& light : prop.lights)
        cell.lights.push_back({pose.apply(light.position), light.color, light.radius});
}

void furnish(Cell& cell) {
    // The shell is already in room coordinates, so it needs yaw 0; the default of 180 would turn
    // the far wall behind the camera.
    put(cell, {buildShell}, Vec3(0), 0);
    put(cell, art::framedPicture(materials::scratchedOutFace, 1.2f), {0.72f, 3.2f, farWall});
    put(cell, art::framedPicture(materials::farmInWinter, 1.8f), {-4.6f, 3.3f, farWall});
    put(cell, art::wallStain(materials::Stain::damp, {4, 3}), {-1.6f, 4, farWall});
    put(cell, art::longCaseClock(), {4.9f, 0, farWall - 0.5f});
    put(cell, art::rockingChair(), {-3.2f, 0, 5.3f}, 140);

    // What follows rests at tableTop, and so do the traps, so a new table height carries them all
    // along.
    put(cell, art::table({.top = {5.4f, 1.5f}, .height = tableTop}), {0.6f, 0, 2.15f});
    put(cell, art::floorStain(materials::Stain::blood, {1.1f, 0.9f}), {0.35f, tableTop, 2.2f});
    put(cell, art::candle(art::glow::flame.times(0.55f), 0.3f), {1.1f, tableTop, 2.55f});
    put(cell, art::candle(art::glow::flame.times(0.2f), 0.15f), {1.24f, tableTop, 2.42f});
    put(cell, art::bottle(), {2.15f, tableTop, 2.7f});
    put(cell, art::cup(), {1.95f, tableTop, 2.3f}, 40);
    put(cell, art::openBook(), {-1.5f, tableTop, 2.4f}, 200);
}

void buildRoom(Scene& scene) {
    SceneObject& room = scene.create("MenuRoom");
    Cell& cell = room.add<Cell>("menu");
    // The volume reaches 0.2 past floor, ceiling and far wall to take in the thickness of their
    // slabs.
    cell.volume = {{{-halfWidth, -0.2f, nearWall}, {halfWidth, ceiling + 0.2f, farWall + 0.2f}}};
    furnish(cell);
    const Vec3 moonlight(0.8f, 1.35f, 2.5f);
    // Comes to (2.7, 3.6, 5.3), which is inside the room, 1.3 in front of the solid wall.
    cell.lights.push_back({.position = windowSill + Vec3(-0.2f, 1.7f, -1.3f), .color = moonlight, .radius = 0.4f});
    cell.ambient = {0.012f, 0.014f, 0.02f};
    cell.probes = scene.load(cell.bakedProbes());
    room.add<MeshRenderer>(scene.load(cell.bakedMesh())).lightMapIndex = 0;
    // Replaces the whole list, so this map is entry 0, the index given to the renderer above.
    scene.app().graphics().lightMaps = {scene.load(cell.bakedLightMap())};
}

// One jaw mesh serves both sides: the second is turned by 180 degrees about y and gets the same
// pitch. Name and pitch are all that differ between two calls.
SceneObject& addTrap(Scene& scene, std::string_view name, float jawPitch) {
    SceneObject& trap = scene.create(name, {{0.4f, tableTop, 2.25f}, fromEuler({0, 212, 0})});
    trap.setLocalScale(Vec3(0.78f));
    trap.add<MeshRenderer>(scene.load(art::bearTrap::base())).contactShadow = 0.45f;
    for (const float yaw : {0.0f, 180.0f}) {
        trap.addChild("Jaw", {art::bearTrap::hinge, fromEuler({jawPitch, yaw, 0})})
            .add<MeshRenderer>(scene.load(art::bearTrap::jaw()));
    }
    return trap;
}

}  // namespace

MenuSet buildMenuSet(Scene& scene) {
    buildRoom(scene);
    const Figure vorma = addVorma(scene.create("MenuVorma", {{0.98f, 0, 3.4f}, fromEuler({0, 196, 0})}));
    vorma.bones->get<ClipAnimation>().playWhenSwitchedOn("idle");

    MenuSet set{.camera = scene.create(common::names::mainCamera, {{0, 2.32f, 0}, fromEuler({3, 0, 0})}).add<Camera>(),
                .openTrap = addTrap(scene, "OpenTrap", 0),
                .shutTrap = addTrap(scene, "ShutTrap", art::bearTrap::shutPitch)};
    set.camera->fieldOfView = 42;
    // As the interface is laid out: a narrower window still shows her and the trap beside the words.
    set.camera->narrowestAspect = 1;
    set.shutTrap->setActive(false);
    return set;
}

}  // namespace scenes::front
