/*
 * Turns a plan of doors, windows and holes into boxes in world coordinates, and answers questions
 * about them. A wall row names two rooms, a wall and a place along it; cutThrough finds the wall's
 * two faces from the room plans, while floor holes get their box straight from the rooms above and
 * below. openings() does this once, and opening() searches the result. The methods of Opening
 * derive poses, sizes and shares from the stored box and heading.
 */
#include "scenes/house/plan/openings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace scenes {
namespace {

using Kind = OpeningKind;
using enum RoomId;
using enum Wall;

// The sill counts from the higher of the two floors. A depth above 0 makes a recess, whose back
// lies that far behind the room's face; with 0 the thickness comes from the room plans.
struct Cut {
    float width, height, sill = 0;
    float depth = 0;  ///< of a recess; none goes through to the next room
};

constexpr Cut door{2.4f, 4.1f}, narrow{2.2f, 4.1f}, wide{3.6f, 4.4f}, low{2.6f, 3.7f}, crawl{2, crawlHeight};
constexpr Cut tallWindow{2.4f, 2.8f, 1.7f, 0.6f}, gableWindow{1.8f, 1.8f, 2, 0.6f}, cellarWindow{2.4f, 1, 3.7f, 0.6f};

/// An opening in the wall `side` of `from`, centred on the world coordinate `along`.
struct WallRow {
    Way way;
    Kind kind;
    RoomId from;
    Wall side;
    float along;
    RoomId to;
    Cut cut = door;
};

// clang-format off
constexpr WallRow wallRows[] = {
    // Attic. The planks are nailed across the cell's doorway; the fall zone lies just below the gable's lip.
    {Way::atticDoor,           Kind::atticDoor,   atticStairs,  west,  12.2f,  landing},
    {Way::loftDoorway,         Kind::doorway,     landing,      west,  16,     lumberLoft},
    {Way::eavesDoorway,        Kind::doorway,     landing,      west,  5.8f,   lumberLoft},
    {Way::cellDoorway,         Kind::doorway,     landing,      south, 19.6f,  cell},
    {Way::spiderDoor,          Kind::innerDoor,   landing,      east,  23,     spiderLoft},
    {Way::brokenGable,         Kind::gap,         lumberLoft,   west,  15,     gableCourt,    {3.6f, 5}},

    // Upper floor. The third bedroom's door locks on the third day, which leaves its crawl hole.
    {Way::boxRoomDoor,         Kind::innerDoor,   corridor,     south, 18,     boxRoom},
    {Way::galleryArch,         Kind::arch,        corridor,     north, 22.5f,  gallery,       wide},
    {Way::upperStairsDoorway,  Kind::doorway,     corridor,     east,  12,     upperStairs},
    {Way::bedroom1Door,        Kind::innerDoor,   gallery,      west,  30,     bedroom1},
    {Way::bedroom1BackDoorway, Kind::doorway,     corridor,     north, 11.25f, bedroom1},
    {Way::bedroom2Door,        Kind::innerDoor,   corridor,     west,  18,     bedroom2},
    {Way::bedroom3Door,        Kind::innerDoor,   gallery,      east,  30,     bedroom3},
    {Way::bookWall,            Kind::secret,      bedroom2,     south, 7,      nursery},
    {Way::bathroomDoor,        Kind::smallDoor,   upperStairs,  south, 30,     bathroom,      narrow},
    {Way::linenDoor,           Kind::smallDoor,   corridor,     south, 25.6f,  linenRoom,     narrow},
    {Way::ductFromBathroom,    Kind::crawlHole,   bathroom,     west,  1.5f,   duct,          crawl},
    {Way::ductFromBoxRoom,     Kind::crawlHole,   boxRoom,      east,  1.5f,   duct,          crawl},
    {Way::crawlFromBedroom3,   Kind::crawlHole,   bedroom3,     south, 39,     crawlSpace,    crawl},
    {Way::crawlFromStairs,     Kind::crawlHole,   upperStairs,  north, 30,     crawlSpace,    crawl},

    // Ground floor. The two-screw plate covers the kitchen's niche, and the moving bookshelf the study's.
    {Way::exitDoor,            Kind::exitDoor,    hall,         north, 19,     hall,          {3, 4.4f, 0, 0.8f}},
    {Way::parlourArch,         Kind::arch,        hall,         west,  21,     parlour,       wide},
    {Way::diningDoor,          Kind::innerDoor,   hall,         south, 20.5f,  diningRoom},
    {Way::diningBackDoorway,   Kind::doorway,     diningRoom,   south, 25.5f,  backPassage},
    {Way::twoWayDoor,          Kind::twoWayDoor,  diningRoom,   west,  8.5f,   kitchen},
    {Way::servingDoorway,      Kind::doorway,     kitchen,      north, 11,     parlour},
    {Way::pantryDoor,          Kind::smallDoor,   kitchen,      west,  16.2f,  pantry,        narrow},
    {Way::pantryCrawlHole,     Kind::crawlHole,   pantry,       north, 2,      parlour,       crawl},
    {Way::kitchenNiche,        Kind::niche,       kitchen,      east,  5.2f,   kitchen,       {1.2f, 1, 1.8f, 0.45f}},
    {Way::kitchenDoorway,      Kind::doorway,     kitchen,      east,  2,      backPassage},
    {Way::studyDoor,           Kind::innerDoor,   hall,         east,  30,     study},
    {Way::studyBackDoorway,    Kind::doorway,     groundStairs, north, 30.2f,  study},
    {Way::bookshelfNiche,      Kind::niche,       study,        south, 35.2f,  study,         {2.6f, 3.8f, 0, 3}},
    {Way::secretDoor,          Kind::secret,      study,        east,  25.8f,  secretPassage},
    {Way::groundStairsDoorway, Kind::doorway,     backPassage,  north, 30.2f,  groundStairs},
    {Way::backDoor,            Kind::backDoor,    backPassage,  south, 16,     yard},
    {Way::yardWindow,          Kind::climbWindow, backPassage,  south, 21.5f,  yard,          {2.4f, 2.6f, 1.7f}},

    // Yard. The four-screw plate covers the lever's niche.
    {Way::playhouseDoor,       Kind::innerDoor,   yard,         west,  -16.3f, playhouse},
    {Way::outhouseDoor,        Kind::smallDoor,   outhouse,     north, 29,     yard,          narrow},
    {Way::leverNiche,          Kind::niche,       yard,         east,  -6,     yard,          {1.4f, 1.4f, 1.7f, 0.6f}},

    // Cellar. The port opens onto a short bay, which the brick wall closes. The tunnel's hatch covers its niche.
    {Way::workshopArch,        Kind::arch,        store,        south, 17,     workshop,      wide},
    {Way::workshopDoorway,     Kind::doorway,     workshop,     east,  12,     cellarStairs},
    {Way::steelDoor,           Kind::steelDoor,   workshop,     south, 25.5f,  strongRoom},
    {Way::saunaDoor,           Kind::saunaDoor,   sauna,        east,  6,      workshop},
    {Way::garageDoor,          Kind::innerDoor,   store,        east,  30,     garage},
    {Way::garageBackDoorway,   Kind::doorway,     cellarStairs, north, 30.2f,  garage},
    {Way::garagePort,          Kind::port,        garage,       north, 34.5f,  garage,        {7, 4.6f}},
    {Way::brickWall,           Kind::gap,         garage,       north, 34.5f,  driveway,      {7, 4.6f}},
    {Way::grating,             Kind::crawlHole,   store,        north, 15.5f,  hidingHole,    crawl},
    {Way::coalHole,            Kind::crawlHole,   store,        north, 22,     coalCrawl,     crawl},
    {Way::oldCoalHole,         Kind::crawlHole,   oldHall,      south, 22.5f,  coalCrawl,     crawl},
    {Way::tunnelMouth,         Kind::gap,         store,        west,  22,     drainTunnel,   low},
    {Way::tunnelNiche,         Kind::niche,       drainTunnel,  south, 10,     drainTunnel,   {2.6f, 3.2f, 0.25f, 3}},
    {Way::crowDoorway,         Kind::gap,         drainTunnel,  west,  33.5f,  crowRoom,      low},
    {Way::oldWingDoorway,      Kind::doorway,     drainTunnel,  north, 10,     oldHall},
    {Way::oldArch,             Kind::arch,        oldHall,      west,  46.5f,  oldParlour,    wide},
    {Way::oldLeftDoor,         Kind::oldLeftDoor, oldParlour,   north, 1,      oldChamber},
    {Way::boardedDoor,         Kind::oldDoor,     oldHall,      north, 12.6f,  oldChamber},
    {Way::slidingDoor,         Kind::slidingDoor, oldHall,      north, 20.61f, oldVault,      {3.4f, 4.1f}},
};

// A window lies in one room, so cutAll passes that room as both ends. The cut needs a depth, which
// sends wallOf down the branch that looks for no wall face on the other side.
constexpr struct { RoomId room; Wall side; float along; Cut cut = tallWindow; } windowRows[] = {
    {lumberLoft, west, 7, gableWindow}, {lumberLoft, west, 27.4f, gableWindow}, {atticStairs, east, 11.75f, gableWindow},
    {spiderLoft, east, 24.5f, gableWindow},
    {boxRoom, south, 15}, {gallery, north, 20.5f}, {bedroom1, north, 5}, {bedroom2, west, 15.5f}, {bedroom3, east, 29.5f},
    {nursery, south, 3.5f}, {bathroom, south, 33.5f},
    {hall, north, 24.8f}, {parlour, north, 6.5f}, {kitchen, west, 5.5f}, {kitchen, south, 8.5f}, {study, north, 36},
    {garage, east, 30, cellarWindow}, {garage, east, 35, cellarWindow}, {crowRoom, west, 31, {2.4f, 1, 3.3f, 0.6f}},
    {oldParlour, west, 44.5f, cellarWindow}, {oldChamber, north, 7, cellarWindow},
};

constexpr Area towerWell{32.5, 41, 8, 15.5};
// The upper room becomes the opening's from and the lower one its to, an order that shareOf relies
// on.
constexpr struct { Way way; RoomId above, below; Area area; } holeRows[] = {
    {Way::loftHole,         lumberLoft,    bedroom1,     {4.5, 8.5, 21, 25}},  // the floor that gives way; the plank spans it
    {Way::atticWell,        landing,       gallery,      {13.5, 17, 18, 27}},
    {Way::galleryWell,      gallery,       hall,         {22, 27.5, 18, 27}},
    {Way::cellarWell,       hall,          store,        {24.2, 27.5, 18, 25.5}},
    {Way::atticStairsWell,  atticStairs,   upperStairs,  towerWell},
    {Way::upperStairsWell,  upperStairs,   groundStairs, towerWell},
    {Way::groundStairsWell, groundStairs,  cellarStairs, towerWell},
    {Way::secretDrop,       secretPassage, garage,       {38, 41, 16.5, 20}},  // one way only
};
// clang-format on

/// Every face, of a wall or of a block, that someone in the room could meet when heading for `side`.
std::vector<float> facesOn(const RoomPlan& room, Wall side, float along) {
    // An area is left by its edge on the given side, but a block is met from outside, at its
    // opposite edge: heading east, one comes up against its west face. The list is empty if
    // nothing spans the place, and may hold several faces.
    std::vector<float> faces;
    for (const Area& area : room.areas) {
        if (area.spans(side, along)) faces.push_back(area.edge(side));
    }
    for (const Area& block : room.blocks) {
        if (block.spans(side, along)) faces.push_back(block.edge(opposite(side)));
    }
    return faces;
}

/// The two faces of the wall that a row cuts, the one in `from` first.
Vec2 wallOf(const WallRow& row) {
    // A wall's direction has x or z at 0, so the sum is 1 or -1: whether the coordinate grows or
    // shrinks on the way out.
    const float outward = toward(row.side).x + toward(row.side).z;
    if (row.cut.depth > 0) {
        // With the face at 20 and a depth of 0.6, the back comes to 20.6 heading up the axis and
        // to 19.4 heading down it.
        const float face = planOf(row.from).wallFace(row.side, row.along);
        return {face, face + outward * row.cut.depth};
    }
    for (float near : facesOn(planOf(row.from), row.side, row.along)) {
        for (float far : facesOn(planOf(row.to), opposite(row.side), row.along)) {
            // Multiplying by outward makes a wall positive in both directions: from 20 to 19.6
            // heading down gives -0.4 * -1 = 0.4. The limit of 1 skips pairs with more than a wall
            // between them, and the first pair that fits is taken.
            if (const float thickness = (far - near) * outward; thickness > 0 && thickness <= 1) return {near, far};
        }
    }
    // Reached when a row and the room plans disagree. It surfaces on the first call of openings(),
    // since the boxes are worked out there.
    throw std::logic_error("no wall joins the " + std::string(planOf(row.from).name) + " to the " +
                           std::string(planOf(row.to).name));
}

/// A leaf hangs on the side nearer to a corner, where it is out of the way when open.
Hinge hingeOf(const Opening& opening) {
    if (opening.kind == Kind::oldLeftDoor) return Hinge::left;
    if (opening.kind == Kind::oldDoor) return Hinge::right;
    // Points from the opening to the middle of the room beyond. If that lies 2 to the opening's
    // right, the left-hand corner is the nearer one and the hinge goes left; dead centre goes
    // right.
    const Vec3 toMiddle = planOf(opening.to).bounds().centre() - opening.box.centre();
    return glm::dot(toMiddle, opening.pose().rotation * platform::axis::right) > 0 ? Hinge::left : Hinge::right;
}

Opening cutThrough(const WallRow& row) {
    const Vec2 faces = wallOf(row);
    const int along = axisAlong(row.side);
    // The higher floor counts, so that the gap clears both: floors at 0 and 0.3 with a sill of 1.7
    // give 2.
    const float sill = std::max(planOf(row.from).floor(), planOf(row.to).floor()) + row.cut.sill;
    // The faces go into x and z alike, and the next two lines overwrite whichever runs along the
    // wall, so one form serves walls of either direction.
    Vec3 near{faces[0], sill, faces[0]}, far{faces[1], sill + row.cut.height, faces[1]};
    near[along] = row.along - row.cut.width / 2;
    far[along] = row.along + row.cut.width / 2;

    // Heading down an axis, the first face has the larger coordinate, so min and max put the
    // corners in order. The hinge follows afterwards, because hingeOf reads the finished box and
    // heading.
    Opening opening{row.way, row.kind, row.from, row.to, {glm::min(near, far), glm::max(near, far)}, row.side};
    opening.hinge = hingeOf(opening);
    opening.recess = row.cut.depth > 0;
    return opening;
}

std::vector<Opening> cutAll() {
    std::vector<Opening> all;
    for (const WallRow& row : wallRows) all.push_back(cutThrough(row));
    for (const auto& [room, side, along, cut] : windowRows) {
        // The windows share one way, so opening(Way::window) finds the first of them, and the
        // others are reached by going through openings().
        all.push_back(cutThrough({Way::window, Kind::window, room, side, along, room, cut}));
    }
    for (const auto& [way, above, below, area] : holeRows) {
        // Fills the space between the top of the lower room and the floor of the upper one: 5 and
        // 5.4 give a box 0.4 high.
        const Bounds box = area.between(planOf(below).bounds().max.y, planOf(above).floor());
        all.push_back({way, Kind::floorHole, above, below, box});
    }
    return all;
}

}  // namespace

std::span<const Opening> openings() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // If a row throws, nothing is kept and the next call tries again.
    static const std::vector<Opening> all = cutAll();
    return all;
}

const Opening& opening(Way way) {
    // The way must have a row, as the result of the search is dereferenced at once.
    return *std::ranges::find(openings(), way, &Opening::way);
}

Pose Opening::pose() const {
    return {{box.centre().x, box.min.y, box.centre().z}, platform::fromEuler({0, yawToward(heading), 0})};
}

Vec3 Opening::size() const {
    const int along = axisAlong(heading);
    // Width along the wall, height, then thickness. The two horizontal axes are 0 and 2, so 2 -
    // along is the other one: the lever's niche in the east wall gives 1.4, 1.4 and 0.6.
    return {box.size()[along], box.size().y, box.size()[2 - along]};
}

Pose Opening::faceIn(RoomId room) const {
    // The face looks into the room, against the heading in from and with it in to. A room that is
    // neither is treated as to.
    const Wall inward = room == from ? opposite(heading) : heading;
    return {pose().position + toward(inward) * (size().z / 2), platform::fromEuler({0, yawToward(inward), 0})};
}

Pose Opening::hingePose(float leafThickness) const {
    // Half the width to one side, as swing() says, and far enough along the heading for the leaf
    // to lie flush with the far face: in a wall of 0.4, a leaf of 0.1 is centred at 0.15 and ends
    // at 0.2.
    return pose() * Pose{{swing() * size().x / 2, 0, (size().z - leafThickness) / 2}};
}

bool Opening::framed() const {
    // The kinds are listed by exception, so a newly added one is framed unless it is named here.
    return kind != Kind::gap && kind != Kind::secret && kind != Kind::niche && kind != Kind::port &&
           kind != Kind::slidingDoor;
}

Bounds Opening::shareOf(RoomId room) const {
    if (!joinsTwoRooms()) return box;
    Bounds share = box;
    if (kind == Kind::floorHole) {
        // The lower room gets the whole shaft, and the upper room's share shrinks to a flat box at
        // its floor, so that the two do not overlap.
        if (room == from) share.min.y = share.max.y;
        return share;
    }
    const int through = 2 - axisAlong(heading);
    // When the heading climbs the axis, from has the lower half; when it falls, the upper. In a
    // wall from 20 to 20.4 heading up, from gets 20 to 20.2 and to gets the rest.
    const bool lowSide = (toward(heading)[through] > 0) == (room == from);
    (lowSide ? share.max : share.min)[through] = box.centre()[through];
    return share;
}

}  // namespace scenes
