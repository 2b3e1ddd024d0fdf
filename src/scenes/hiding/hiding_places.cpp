/*
 * Puts in the zones and objects for hiding and crawling, and returns those that other code needs.
 * Crawl, wardrobe and cell door zones come first and are tied to her through their trigger
 * scripts. Then come the beds, coffins, old wardrobe and grating, and last the pictures, which
 * need the finished places.
 */
#include "scenes/hiding/hiding_places.h"

#include "art/mechanisms/grating.h"
#include "player/hiding/zones.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace player;

/// It begins a little way into the wall, out of reach of a player who stands.
SceneObject& addLowZone(Scene& scene, const Bounds& space) {
    // Takes 0.15 off each side in x and z, and leaves the height alone.
    return addPlayerZone(scene, "CrawlZone", Bounds::around(space.centre(), space.size() - Vec3(0.3f, 0, 0.3f)));
}

/// A low room and the holes that lead to it, as one box: he never leaves one zone while he is in another.
Bounds withItsHoles(RoomId room) {
    Bounds all = planOf(room).bounds();
    for (const Opening& hole : openings()) {
        // The result is one bounding box, so holes on different sides stretch it over the space
        // between them as well.
        if (hole.touches(room)) all.add(hole.box);
    }
    return all;
}

// Returns the zone's object so that a caller can put a second script on it, as is done for the
// hiding hole.
SceneObject& addCrawlZone(Scene& scene, const GameParts& parts, const Bounds& space) {
    auto& zone = addLowZone(scene, space).add<crawlHoleTrigger>();
    zone.vorma = parts.vorma.root;
    zone.crouchButton = parts.hud.crouchButtonParent;
    return zone.self();
}

void addCrawlZones(Scene& scene, const GameParts& parts) {
    // The zone here is the opening's own box, with no room joined to it.
    addCrawlZone(scene, parts, opening(Way::pantryCrawlHole).box);
    for (const RoomId room : {RoomId::crawlSpace, RoomId::coalCrawl}) addCrawlZone(scene, parts, withItsHoles(room));
    // The hiding hole is a crawl space too: standing up in it would put his head through its roof.
    addCrawlZone(scene, parts, withItsHoles(RoomId::hidingHole)).add<hideTrigger>().vorma = parts.vorma.root;

    // The duct has a script of its own that also needs her eye, so it does not go through
    // `addCrawlZone`.
    auto& duct = addLowZone(scene, withItsHoles(RoomId::duct)).add<crawlVentilTrumma>();
    duct.vorma = parts.vorma.root;
    duct.vormaEyes = parts.vorma.eye;
    duct.crouchButton = parts.hud.crouchButtonParent;
}

void addWardrobeZones(Scene& scene, const GameParts& parts) {
    for (const Compartment& wardrobe : parts.house.upper.wardrobes) {
        // Only 0.3 across, so he has to be right at the spot. The centre is 1 above the spot and
        // the box 2 tall, so it starts at the spot's height.
        const Bounds inside = Bounds::around(wardrobe.spot->position() + axis::up, {0.3f, 2, 0.3f});
        addPlayerZone(scene, "WardrobeZone", inside).add<gardeTrigger>().vorma = parts.vorma.root;
    }
}

void addCellDoorZone(Scene& scene, const GameParts& parts) {
    // Centred 1.2 along the door's local z. At 1.5 up and 3 tall, it starts level with the door's
    // origin.
    const Bounds behindDoor = Bounds::around(parts.house.attic.cellDoor.apply({0, 1.5f, 1.2f}), {1, 3, 1});
    addPlayerZone(scene, "CellDoorZone", behindDoor).add<closePrisonDoorSimple>().vorma = parts.vorma.root;
}

SceneObject& addGrating(Scene& scene, const Pose& hole) {
    const art::Prop gate = art::holeGrating();
    // The hinge is half the grating's width to one side of the hole's middle, so the closed
    // grating covers the hole evenly.
    const Pose hinge = hole * Pose{{-gate.size.x / 2, 0, gate.size.z}};
    SceneObject& grating = addLeaf(scene, "HoleGrating", hinge, art::model("grating/hiding_hole", gate), gate.solids);
    grating.setTag("gallerhole");
    // `get` relies on `addLeaf` having given the leaf a `ClipAnimation`.
    grating.get<ClipAnimation>().addClip("GallerHole", scene.load(art::gratingDraggedOpen()));
    return grating;
}

}  // namespace

HidingParts addHidingPlaces(Scene& scene, GameParts& parts) {
    addCrawlZones(scene, parts);
    addWardrobeZones(scene, parts);
    addCellDoorZone(scene, parts);
    // Designated initialisers run in the order written, so the beds are built first and the
    // grating last.
    const HidingParts hiding{.beds = addHidingBeds(scene, parts),
                             .coffins = addCoffins(scene, parts),
                             .wardrobe = addTwoLeafWardrobe(scene, parts),
                             .grating = addGrating(scene, parts.house.cellar.grating)};
    parts.house.building.room(RoomId::store).view("grating", {3, 2.5f, 13}, {2, 1, 17.5f});
    addHidingViews(scene, parts, hiding);
    return hiding;
}

}  // namespace scenes
