/*
 * Draws a room's shell into shapes: faces, mouldings, frames, stairs and roof parts. buildShell
 * and buildMoonlitShell go over the same faces, and isHouseFront decides which of the two draws a
 * face, so they must stay in step. moonbeamsInto makes a lamp for each window that
 * buildMoonlitShell glazes.
 */
#include "scenes/house/building/shell.h"

#include <algorithm>

#include "art/architecture/roofs.h"
#include "art/architecture/trim.h"
#include "art/architecture/windows.h"
#include "scenes/house/building/ceilings.h"
#include "scenes/house/building/faces.h"
#include "scenes/house/plan/stairs.h"

namespace scenes {
namespace {

using art::Path;
using art::Shape;

// Shrinking the bounds tells the house wall at the edge from a hut's wall inside the room, which
// can face the same way and is accent too.
bool isHouseFront(const RoomPlan& room, const Face& face) {
    return room.roof == Roof::sky && face.surface == Surface::accent && face.normal == -toward(room.houseSide) &&
           !room.bounds().grown(-0.1f).overlaps(face.extent);
}

Shape penFor(const Shape& shape, Surface surface, const Finish& finish) {
    switch (surface) {
        case Surface::floor: return shape.with(finish.floor).aligned(finish.boardsRunNorth);
        case Surface::ceiling: return shape.with(finish.ceiling).aligned();
        // The value is there, because facesOf yields wainscot only when told to split, and its
        // callers here do so only with a wainscot.
        case Surface::wainscot: return shape.with(*finish.wainscot).aligned();
        case Surface::lining: return shape.with(finish.trim, finish.trimTint);
        case Surface::accent: return shape.with(finish.accent).aligned();
        default: return shape.with(finish.walls).aligned();
    }
}

/// Runs a moulding round the walls that reach the height `probe`. Its ends stop inside the frames that they meet.
void runMoulding(const Shape& wood, const std::vector<Face>& faces, float probe, float y,
                 void (*build)(const Shape&, const Path&)) {
    constexpr float shortfall = 0.04f;
    // `probe` picks the walls and `y` places the moulding. They differ because wallRuns leaves out
    // a wall at its very top, so a cornice at `top` is probed just below.
    for (Path& run : wallRuns(faces, probe)) {
        for (Vec3& point : run) point.y = y;
        if (run.front() != run.back()) {
            // A run from 0 to 3 becomes 0.04 to 2.96. A loop has no ends and is left whole.
            run.front() += glm::normalize(run[1] - run.front()) * shortfall;
            run.back() += glm::normalize(run[run.size() - 2] - run.back()) * shortfall;
        }
        build(wood, run);
    }
}

void buildMouldings(const Shape& wood, const RoomPlan& room, const Finish& finish, std::vector<Face> faces) {
    // Reveals and niches stay bare.
    const std::vector<Bounds> air = airOf(room);
    std::erase_if(faces, [&](const Face& face) {
        // airOf leaves openings out, so faces deep inside them fail this test; the boxes are grown
        // because a face lies on their very edge.
        return std::ranges::none_of(air,
                                    [&](const Bounds& box) { return box.grown(0.01f).contains(face.extent.centre()); });
    });

    const float floor = room.floor(), dado = floor + art::dadoHeight, top = floor + room.height;
    if (finish.wainscot) runMoulding(wood, faces, dado - 0.01f, dado, art::buildDadoRail);
    if (room.roof == Roof::sky) {
        return runMoulding(wood, faces, floor + gardenWallHeight - 0.01f, floor + gardenWallHeight, art::buildCoping);
    }
    // Probing this low breaks the skirting at doorways but lets it run on beneath windows with
    // higher sills.
    if (finish.mouldings != Mouldings::none) runMoulding(wood, faces, floor + 0.1f, floor, art::buildSkirting);
    if (finish.mouldings == Mouldings::skirtingAndCornice && room.roof == Roof::flat) {
        runMoulding(wood, faces, top - 0.01f, top, art::buildCornice);
    }
}

void buildFrame(const Shape& wood, const RoomPlan& room, const Opening& opening) {
    const Shape wall = wood.at(opening.faceIn(room.id));
    const Vec3 size = opening.size();
    switch (opening.kind) {
        case OpeningKind::floorHole: return;
        case OpeningKind::arch: return art::buildArchCasing(wall, size, size.z / 2);
        // Falls through, so a window gets its casing as well as its boards.
        case OpeningKind::window: art::buildBoardedWindow(wall, size, size.z); [[fallthrough]];
        case OpeningKind::climbWindow: return art::buildWindowCasing(wall, size);
        case OpeningKind::crawlHole:
            if (room.height > crawlHeight) art::buildHoleBattens(wall, size);
            return;
        default: return art::buildDoorCasing(wall, size);
    }
}

void buildStairs(const Shape& shape, RoomId room) {
    for (const Flight& flight : stairs().flights) {
        // Each flight names one room, so stairs that join two are built once.
        if (flight.room == room) art::buildFlight(shape.at(flight.pose()), flight.style);
    }
    for (const HalfLanding& landing : stairs().halfLandings) {
        if (landing.room == room) art::buildHalfLanding(shape, landing.slab);
    }
    for (const Railing& railing : stairs().railings) {
        if (railing.room == room) art::buildRailing(shape, railing.corners, railing.joinery);
    }
}

constexpr float west = -1, east = 42;  ///< the ends of the house

/// The eaves over the house's wall at `z`, and windows that answer those of the rooms inside.
void dressFront(const Shape& shape, Wall side, float z, float bottom) {
    const Vec3 turn{0, yawToward(side), 0};
    // With the ends at -1 and 42 the eaves centre on 20.5 and are 45 long, one beyond each end.
    art::buildEaves(shape.at({(west + east) / 2, planOf(RoomId::yard).bounds().max.y, z}, turn), east - west + 2);
    for (const Opening& window : openings()) {
        // For the driveway `bottom` is its own top, so windows lower than the wall above it are
        // left out.
        if (window.kind != OpeningKind::window || window.heading != side || window.box.min.y < bottom) continue;
        art::buildBlindWindow(shape.at({window.box.centre().x, window.box.min.y, z}, turn), window.size());
    }
}

/// The house rises over the garage.
void buildDrivewayFront(const Shape& shape, const RoomPlan& driveway) {
    const Bounds box = driveway.bounds();
    const Bounds wall{{west, box.max.y, box.min.z}, {east, planOf(RoomId::yard).bounds().max.y, box.min.z}};
    shape.with(art::materials::redSiding())
        .aligned()
        .polygon(Face{Surface::accent, wall, platform::axis::forward}.corners());
    dressFront(shape, Wall::north, box.min.z, box.max.y);
}

/// The house is wider than the yard, and shows over its walls.
void buildYardFront(const Shape& shape, const RoomPlan& yard, const Finish& finish) {
    const Bounds box = yard.bounds();
    const float z = box.max.z;
    // The strips to either side of the yard; the part between is among the yard's own faces.
    for (Vec2 wing : {Vec2(west, box.min.x), Vec2(box.max.x, east)}) {
        const Face face{
            Surface::accent, {{wing[0], gardenWallHeight, z}, {wing[1], box.max.y, z}}, platform::axis::back};
        penFor(shape, face.surface, finish).polygon(face.corners());
    }
    dressFront(shape, Wall::south, z, box.min.y);
}

}  // namespace

void buildShell(const Shape& shape, const RoomPlan& room, const Finish& finish) {
    // Asks for these two parts before anything is drawn, which fixes walls as slot 0 and floor as
    // slot 1 whichever face comes first.
    shape.mesh().partFor(finish.walls);
    shape.mesh().partFor(finish.floor);

    const std::vector<Face> faces = facesOf(room, finish.wainscot.has_value());
    for (const Face& face : faces) {
        // The ceiling can cut a face away, leaving too few corners for a polygon.
        const Path corners = underCeiling(room, face.corners());
        if (corners.size() >= 3 && !isHouseFront(room, face)) penFor(shape, face.surface, finish).polygon(corners);
    }
    for (const Face& panel : slopesOf(room)) {
        penFor(shape, Surface::ceiling, finish).polygon(raisedToCeiling(room, panel.corners()));
    }

    const Shape wood = shape.with(finish.trim, finish.trimTint);
    buildMouldings(wood, room, finish, faces);
    if (room.roof == Roof::pitched) buildRafters(wood, room);
    if (room.roof == Roof::vault) buildRibs(shape.with(finish.accent).aligned(), room);
    if (room.roof == Roof::flat && finish.beams) buildBeams(wood, room);
    for (const Opening& opening : openings()) {
        if (opening.touches(room.id) && opening.framed()) buildFrame(wood, room, opening);
    }
    // Another room may touch the gable too, but only the one it leads from gets splinters.
    if (const Opening& gable = opening(Way::brokenGable); gable.from == room.id) {
        art::buildSplinters(wood.at(gable.faceIn(room.id)), gable.size());
    }
    buildStairs(shape, room.id);

    if (room.roof != Roof::sky) return;
    for (const Area& hut : room.blocks) {
        // Flat, since both heights are equal: only its centre and size are used. surfaceAt leaves
        // block tops bare, and the hut roof covers them.
        const Bounds top = hut.between(room.floor() + room.blockHeight(), room.floor() + room.blockHeight());
        art::buildHutRoof(penFor(shape.at(top.centre()), Surface::accent, finish), {top.size().x, top.size().z});
    }
}

void buildMoonlitShell(const Shape& shape, const RoomPlan& room, const Finish& finish) {
    for (const Opening& window : openings()) {
        if (window.kind != OpeningKind::window || window.from != room.id) continue;
        art::buildMoonlitGlass(shape.at(window.faceIn(room.id)), window.size(), window.size().z);
    }
    // Must split at the dado just as buildShell does, so that both sort the same faces.
    for (const Face& face : facesOf(room, finish.wainscot.has_value())) {
        if (isHouseFront(room, face)) penFor(shape, face.surface, finish).polygon(face.corners());
    }
    if (room.id == RoomId::yard) buildYardFront(shape, room, finish);
    if (room.id == RoomId::driveway) buildDrivewayFront(shape, room);
}

std::vector<platform::BakedLight> moonbeamsInto(const RoomPlan& room) {
    constexpr Vec3 moonlight = Vec3(0.42f, 0.6f, 1) * 260.0f;
    constexpr Vec3 fromWindow{1.2f, 3.2f, 6};
    std::vector<platform::BakedLight> beams;
    for (const Opening& window : openings()) {
        if (window.kind != OpeningKind::window || window.from != room.id) continue;
        // Puts the lamp about 6.9 from the window's centre, turned with the window, and the beam
        // then aims back at that centre.
        const Vec3 outward = window.pose().rotation * fromWindow;
        beams.push_back({window.box.centre() + outward, moonlight, 0.08f, -glm::normalize(outward), 44});
    }
    return beams;
}

}  // namespace scenes
