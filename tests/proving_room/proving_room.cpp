/*
 * Builds a two-storey room out of slabs and opens it with a player, a box, a hinged door and a
 * pacing figure. The same build function serves twice: a bake runs it to write the room's baked
 * data, and the stage then runs it to open the room with that data. The bake comes first, while
 * the base class is being constructed, and its folder is shared by all rooms in the process.
 */
#include "proving_room/proving_room.h"

#include "art/figures/vorma_clips.h"
#include "art/kit/shape.h"
#include "art/materials/materials.h"
#include "art/sounds/vorma.h"
#include "baking/bake.h"
#include "common/script.h"
#include "daycycle/capture.h"
#include "platform/core/files.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/joints.h"
#include "platform/render/cell.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/figures/figures.h"
#include "support/scratch_folder.h"

namespace {

using Room = ProvingRoom;

constexpr std::string_view title = "Proving room";

/// Walks between two places, at a pace drawn anew for each way.
class Pacer : public ScriptComponent {
public:
    // Returns early while more than 0.5 from the goal, so goal and speed are chosen once for each
    // way. The side of the chest he is on decides the goal: a smaller x than the chest sends him
    // east, otherwise west.
    void onPhysicsStep() override {
        auto& agent = get<NavAgent>();
        if (agent.destination() && glm::distance(self().position(), *agent.destination()) > 0.5f) return;
        agent.setDestination(self().position().x < Room::chestFoot.x ? Room::figureEast : Room::figureWest);
        agent.speed = 2 + app().random().unit();
    }
};

// Captures by value, because the mesh is made when the returned function is called, after the
// caller's bounds may have gone.
std::function<MeshData()> slabOf(const Bounds& bounds, Material material) {
    return [=] {
        const art::Shape shape;
        shape.with(material).slab(bounds);
        return shape.mesh();
    };
}

// One set of bounds and one pose give both the drawn piece and the collider, so what is seen and
// what is bumped into agree. Walls carry the floor tag too.
void addSolid(Cell& cell, const Bounds& bounds, const Pose& pose = {}) {
    cell.pieces.push_back({slabOf(bounds, art::materials::limewash()), pose});
    SceneObject& solid = cell.self().addChild("Solid", pose);
    solid.setStatic(true);
    solid.setTag(common::tags::floor);
    solid.add<BoxCollider>(bounds.size(), bounds.centre());
}

/// Its four walls, and its lamps.
Cell& addStorey(Scene& scene, const std::string& name, float y, std::initializer_list<Vec3> lamps) {
    Cell& cell = scene.create(name).add<Cell>(name);
    // Reaches a quarter unit past the inside of the room. With y at 0 the top is 5.75, and with y
    // at 6 the bottom is 5.75, so the two storeys meet without overlapping.
    cell.volume = {{{-0.25f, y - 0.25f, -0.25f}, {20.25f, y + 5.75f, 12.25f}}};
    cell.ambient = Vec3(0.01f);
    for (const Vec3 lamp : lamps) cell.lights.push_back({.position = lamp, .color = {20, 17, 12}, .radius = 0.3f});
    for (const float x : {-0.5f, 20.0f}) addSolid(cell, {{x, y - 0.25f, 0}, {x + 0.5f, y + 5.75f, 12}});
    for (const float z : {-0.5f, 12.0f}) addSolid(cell, {{0, y - 0.25f, z}, {20, y + 5.75f, z + 0.5f}});

    std::vector<Texture>& lightMaps = scene.app().graphics().lightMaps;
    // The size is read before the light map is pushed, so it is the index that the map is about to
    // get: 0 for the first one in an empty list.
    cell.self().add<MeshRenderer>(scene.load(cell.bakedMesh())).lightMapIndex = int(lightMaps.size());
    lightMaps.push_back(scene.load(cell.bakedLightMap()));
    cell.probes = scene.load(cell.bakedProbes());
    return cell;
}

/// All but the stairwell.
void addDeck(Cell& cell, float bottom, float top) {
    // The three slabs leave x from 10 to 18 and z from 9 to 12 open, which has to match the
    // stairwell's portal.
    addSolid(cell, {{0, bottom, 0}, {20, top, 9}});
    addSolid(cell, {{0, bottom, 9}, {10, top, 12}});
    addSolid(cell, {{18, bottom, 9}, {20, top, 12}});
}

void buildStoreys(Scene& scene) {
    Cell& lower = addStorey(scene, "proving-lower", 0, {{4, 4.5f, 6}, {14, 4.5f, 4}});
    addSolid(lower, {{0, -0.25f, 0}, {20, 0, 12}});
    addDeck(lower, 5.5f, 5.75f);
    // This and the next two make a dividing wall with a doorway 2.6 wide and 4.2 high: a part on
    // each side and a lintel.
    addSolid(lower, {{7.8f, 0, 0}, {8.2f, 5.5f, 1.7f}});
    addSolid(lower, {{7.8f, 4.2f, 1.7f}, {8.2f, 5.5f, 4.3f}});
    addSolid(lower, {{7.8f, 0, 4.3f}, {8.2f, 5.5f, 12}});
    // The ramp. The direction (8, 6, 0) has length 10, the same as the slab, so its top runs from
    // x 10 at floor level to x 18 at height 6, and its width of 3 fills the stairwell.
    addSolid(lower, {{-1.5f, -0.3f, 0}, {1.5f, 0, 10}}, {{10, 0, 10.5f}, lookRotation({8, 6, 0})});

    Cell& upper = addStorey(scene, "proving-upper", 6, {{10, 10.5f, 8}});
    addDeck(upper, 5.75f, 6);
    addSolid(upper, {{0, 11.5f, 0}, {20, 11.75f, 12}});
    addSolid(upper, Bounds::around(Room::chestFoot + axis::up * (Room::chestSize.y / 2), Room::chestSize));

    Portal& stairwell = scene.create("Stairwell").add<Portal>();
    stairwell.first = lower;
    stairwell.second = upper;
    stairwell.opening = {{10, 5.5f, 9}, {18, 6, 12}};
    scene.create("Navigation").add<NavSurface>("proving-room");
}

// The slab is built around the origin, so the object's position is its centre; callers add half
// the height to stand it on a floor.
SceneObject& addBody(Scene& scene, const std::string& name, Vec3 centre, Vec3 size) {
    SceneObject& object = scene.create(name, {centre});
    const auto make = slabOf(Bounds::around(Vec3(0), size), art::materials::paleWood());
    object.add<MeshRenderer>(scene.load(MeshRecipe("proving/" + name, make)));
    object.add<BoxCollider>(size);
    object.add<PhysicsBody>();
    return object;
}

SceneObject& addFigure(Scene& scene) {
    SceneObject& body = scene.create("Figure", {Room::figureWest});
    body.add<NavAgent>();
    body.add<Pacer>();
    auto& feet = body.add<AudioPlayer>();
    feet.clip = scene.load(art::sounds::vormaSteps().front());
    auto& clips = scenes::addVorma(body).bones->get<ClipAnimation>();
    // The handler outlives this function, so it holds a Ref to the player of the sound.
    clips.onEvent(std::string(art::figures::footfallEvent), [feet = Ref(feet)] { feet->play(); });
    return body;
}

Room::Parts build(Scene& scene) {
    common::layers::arrange(scene.app().physics());
    buildStoreys(scene);
    SceneObject& door = addBody(scene, "door", Room::doorway + axis::up * 2.1f, {0.14f, 4, 2.3f});
    door.get<PhysicsBody>().setAngularDrag(2);
    // The anchor is half of the 2.3 width from the centre, which puts the hinge on the door's
    // edge.
    door.add<HingeJoint>(HingeSettings{.anchor = {0, 0, -1.15f}, .axis = axis::up, .minAngle = 0, .maxAngle = 110});
    return {.player = scenes::buildPlayer(scene, scenes::buildHud(scene), {{4, 0, 10.5f}, fromEuler({0, 180, 0})}),
            .box = addBody(scene, "box", Room::boxFoot + axis::up * 1.6f, {0.9f, 3.2f, 0.6f}),
            .door = door,
            .figure = addFigure(scene)};
}

/// The game's own cache spares it the figure and the sounds.
std::filesystem::path bakedFolder() {
    // Static, so the first room bakes and later ones find the folder filled.
    static const ScratchFolder folder;
    if (!std::filesystem::is_empty(folder.path())) return folder.path();
    const std::filesystem::path buildFolder = bakedFolderBesideProgram().parent_path();
    const auto define = [](Application& app) { app.defineScene(std::string(title), build); };
    const baking::BakeReport report = baking::bake(define, {.outFolder = folder.path(),
                                                            .cacheFolder = baking::usualCacheFolder(buildFolder),
                                                            .buildFolder = buildFolder,
                                                            .draft = true,
                                                            .only = "proving",
                                                            .jobs = 4});
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(report.problems, std::vector<std::string>());
    return folder.path();
}

}  // namespace

ProvingRoom::ProvingRoom(std::uint64_t seed) : Stage({.seed = seed, .bakedFolder = bakedFolder()}) {
    defineScene(std::string(title), [this](Scene& scene) { parts_.emplace(build(scene)); });
    openScene(title);
    // Keeps a meeting with the figure from starting a capture in here.
    parts_->player.body->get<daycycle::playerCaught>().setEnabled(false);
    scene().named("VormaBone").get<ClipAnimation>().play("Walk");
    run(0.1_s);
}
