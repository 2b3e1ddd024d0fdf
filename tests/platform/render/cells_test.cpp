/*
 * Checks that drawing follows the cells and the portals between them, and that things take the
 * light of the cell they are in. Each room has one flat light of its own colour, so the hue of a
 * pixel tells which room lit it, and black tells that nothing was drawn. Most tests put a thing
 * somewhere, take a picture and ask for the hue at a point.
 */
#include "render/studio.h"

namespace {

/// Three rooms in a row along z, without walls, so that whatever is drawn shows. The doorways are at z = 5 and 15.
struct Rooms : Studio {
    Cell& first = addCell({{-9, -5, -5}, {9, 5, 5}}, Vec3(red));
    Cell& second = addCell({{-9, -5, 5}, {9, 5, 15}}, Vec3(green));
    Cell& third = addCell({{-9, -5, 15}, {9, 5, 25}}, Vec3(blue));
    Portal& nearDoorway = join(first, second, {{-1, -2, 5}, {1, 2, 5}});
    // This one names the farther room first and the other the nearer, so both orders are in use.
    Portal& farDoorway = join(third, second, {{1, -2, 15}, {7, 2, 15}});

    bool draws(Vec3 point) {
        MeshRenderer& thing = place(panel({.twoSided = true}, 0.5f), {point});
        const bool shows = hueOf(colorAt(point)) != "black";
        // Switched off so that it can't cover or stand in for what a later call looks at.
        thing.setEnabled(false);
        return shows;
    }
};

TEST(Cells, OnlyWhatIsSeenThroughEveryOpeningOnTheWayIsDrawn) {
    Rooms rooms;
    EXPECT_TRUE(rooms.draws({3, 0, 4}));
    EXPECT_TRUE(rooms.draws({0, 0, 10}));
    // A line from the origin to this point crosses z = 5 at x = 2, outside the doorway, which ends
    // at 1.
    EXPECT_FALSE(rooms.draws({4, 0, 10}));
    // This line passes z = 5 at x = 0.7 and z = 15 at x = 2.1, inside both openings.
    EXPECT_TRUE(rooms.draws({2.5f, 0, 18}));
    EXPECT_FALSE(rooms.draws({0, 0, 18})) << "behind the second wall";
    EXPECT_FALSE(rooms.draws({6, 0, 18})) << "through the second doorway, but behind the first wall";
}

TEST(Cells, NothingDropsOutWhileWalkingThroughADoorwayOrFromOutsideTheHouse) {
    Rooms rooms;
    for (const float z : {4.5f, 4.8f, 4.95f, 5.0f, 5.05f}) {
        rooms.camera->self().setPose({{0, 0, z}, fromEuler({0, 60, 0})});
        EXPECT_TRUE(rooms.draws({4, 0, 8})) << z;
    }
    // Here the camera is in no cell. The line to the point misses the doorway, but from outside
    // everything must show.
    rooms.camera->self().setPose({{0, 0, -8}});
    EXPECT_TRUE(rooms.draws({6, 0, 10}));
}

TEST(Cells, AShutDoorHidesTheRoomBehindItUntilItMoves) {
    Rooms rooms;
    SceneObject& leaf = rooms.scene().create("Leaf", {{-1, 0, 5}});
    // The pose that the leaf has now counts as shut. It has no mesh, so only the portal can hide
    // the room.
    rooms.nearDoorway.closeWith(leaf);
    EXPECT_FALSE(rooms.draws({0, 0, 10}));
    leaf.rotate(axis::up, 3);
    EXPECT_TRUE(rooms.draws({0, 0, 10}));
}

TEST(Cells, AThingTakesTheLightOfTheRoomThatItIsMovedInto) {
    Rooms rooms;
    SceneObject& thing = rooms.place(panel({}), {{0, 0, 3}}).self();
    EXPECT_EQ(hueOf(rooms.colorAt(thing.position())), "red");
    thing.setPosition({0, 0, 9});
    EXPECT_EQ(hueOf(rooms.colorAt(thing.position())), "green");
}

TEST(Cells, EachFaceOfAShutDoorHasTheLightOfItsOwnRoom) {
    Rooms rooms;
    MeshData leaf = panel({});
    // The second panel is turned round and set 0.1 further, at z = 5.05, so that each face lies in
    // its own room and looks into it.
    leaf.append(panel({}), Pose{{0, 0, 0.1f}, fromEuler({0, 180, 0})}.matrix());
    rooms.nearDoorway.closeWith(rooms.place(leaf, {{0, 0, 4.95f}}).self());
    EXPECT_EQ(hueOf(rooms.colorAt({0, 0, 5})), "red");
    rooms.camera->self().setPose({{0, 0, 10}, fromEuler({0, 180, 0})});
    EXPECT_EQ(hueOf(rooms.colorAt({0, 0, 5})), "green");
}

TEST(Cells, TheSkyShowsUprightAndOnlyWhereAnOutdoorCellIsSeen) {
    Rooms rooms;
    rooms.second.sky.color = Vec3(0.1f);
    TextureData sky(16, 16, toBytes(green));
    // The first half of the pixels is the upper half of the sky, so blue must appear above green.
    std::fill_n(sky.pixels.begin(), 16 * 8, toBytes(blue));
    rooms.graphics().sky = Texture::of(sky);
    EXPECT_EQ(hueOf(rooms.colorAt({0, 1.5f, 5})), "blue");
    EXPECT_EQ(hueOf(rooms.colorAt({0, -1.5f, 5})), "green");
    EXPECT_EQ(hueOf(rooms.colorAt({2, 0, 5})), "black");
}

TEST(Cells, OutdoorSceneryBeyondTheFarPlaneFadesIntoTheHazeAndStillHidesTheSky) {
    Studio studio;
    Cell& yard = studio.addCell(Bounds::around(Vec3(0), Vec3(120)));
    yard.sky.color = Vec3(0.1f);
    MeshData wall = panel({}, 20);
    wall.light.resize(wall.vertices.size());
    // The distance goes into the vertices because the mesh sits on the cell's own object.
    for (Vertex& corner : wall.vertices) corner.position.z = 50;
    yard.self().add<MeshRenderer>(Mesh::of(wall));
    studio.graphics().sky = Texture::of(TextureData(4, 4, toBytes(blue)));
    studio.graphics().skyHaze = green;
    EXPECT_EQ(hueOf(studio.colorAt({0, 0, 50})), "green");
    EXPECT_EQ(hueOf(studio.colorAt({20, 0, 50})), "blue");
}

TEST(Cells, OfALargeMeshOnlyTheTrianglesInViewReachTheDriver) {
    Studio studio;
    MeshData ring;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Pose round{{}, fromEuler({0, degrees, 0})};
        // The panels are 0.5 wide and about 0.17 apart, so they overlap and leave no gap in the
        // picture.
        ring.append(panel({}, 0.5f), (round * Pose{{0, 0, 10}}).matrix());
        // This outer ring faces away from the camera.
        ring.append(panel({}, 0.5f), (round * Pose{{0, 0, 10.1f}, fromEuler({0, 180, 0})}).matrix());
    }
    studio.place(ring, {});
    const TextureData picture = studio.shoot();
    for (int x = 0; x < picture.width; ++x) ASSERT_GT(picture.at(x, picture.height / 2).g, 100) << x;
    // The two rings have 1440 triangles, so fewer than 288 may be drawn.
    EXPECT_LT(studio.renderer.counts().triangles, ring.triangleCount() / 5);
}

}  // namespace
