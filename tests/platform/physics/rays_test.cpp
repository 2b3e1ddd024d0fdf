/*
 * Checks what rays report and which triangles the physics world gives out as fixed and solid. Each
 * test sets up its own stage and asks at once, without running a frame, so the answers must come
 * from the poses and settings as they are at that moment.
 */
#include "fixtures.h"

TEST(Rays, HitEveryKindOfShapeFromOutsideButNotFromInside) {
    const std::vector<Vec3> diamond{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const std::function<void(SceneObject&)> shapes[]{
        // Each shape reaches to z = -1 in its own space. Doubled in scale and placed at z = 10,
        // its front is at 8 in the world, so the same checks fit all four.
        [](SceneObject& o) { o.add<BoxCollider>(Vec3(1), Vec3(0, 0, -0.5f)); },
        [](SceneObject& o) { o.add<SphereCollider>(1); },
        [](SceneObject& o) { o.add<CapsuleCollider>(0.2f, 2, Vec3(0), axis::forward); },
        [&](SceneObject& o) { o.add<MeshCollider>(diamond); },
    };
    for (const auto& addShape : shapes) {
        PhysicsStage stage;
        SceneObject& target = stage.scene().create("target", {{3, 1, 10}});
        target.setLocalScale(Vec3(2));
        addShape(target);
        // The direction has length 7, yet the hit must still be at z = 8.
        const auto hit = stage.physics().raycast({3, 1, 0}, {0, 0, 7});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->self(), &target);
        EXPECT_TRUE(isNear(hit->point, {3, 1, 8}, 0.01f));
        EXPECT_LT(hit->normal.z, -0.5f);
        EXPECT_FALSE(stage.physics().raycast({3, 1, 0}, axis::forward, 7.9f));
        EXPECT_FALSE(stage.physics().raycast({3, 1, 9}, axis::forward));
        EXPECT_FALSE(stage.physics().raycast({3, 3.1f, 0}, axis::forward));
    }
}

TEST(Rays, PassThroughTriggersAndMaskedLayersAndSeeTheLatestPose) {
    PhysicsStage stage;
    stage.zone({0, 0, 2}, Vec3(1));
    SceneObject& hinge = stage.scene().create("hinge", {{-1, 0, 4}});
    SceneObject& door = hinge.addChild("door");
    door.setLayer(8);
    door.add<BoxCollider>(Vec3(2, 4, 0.2f), Vec3(1, 0, 0));
    // The door's layer now meets no other, but rays go by their own mask and still find it.
    stage.physics().setLayerMeets(8, 0);
    stage.wall({{0, 0, 8}}, Vec3(1));
    const auto seen = [&](LayerMask mask = allLayers) {
        return stage.physics().linecast(Vec3(0), {0, 0, 20}, mask).value().collider->self().name();
    };

    EXPECT_EQ(seen(), "door");
    EXPECT_EQ(seen(~layerBit(8)), "wall");
    // The collider hangs on the child, so turning the hinge swings it out of the ray's way.
    hinge.setEulerAngles({0, 90, 0});
    EXPECT_EQ(seen(), "wall");
    hinge.setEulerAngles(Vec3(0));
    EXPECT_EQ(seen(), "door");
    hinge.setActive(false);
    EXPECT_EQ(seen(), "wall");
}

TEST(StaticTriangles, AreTheOutwardFacesOfWhatIsSolidAndFixed) {
    PhysicsStage stage;
    stage.wall({Vec3(0), fromEuler({20, 30, 0})}, {1, 2, 3});
    SceneObject& rock = stage.scene().create("rock");
    rock.setStatic(true);
    rock.add<MeshCollider>(std::vector<Vec3>{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}});
    stage.zone(Vec3(0), Vec3(1));
    stage.box("door", {}, Vec3(1));
    stage.wall({}, Vec3(1)).setLayer(9);
    stage.physics().setLayerMeets(9, 0);

    const auto triangles = stage.physics().staticTriangles();
    // The box gives 12 triangles and the four-cornered hull 4. The trigger, the box that is not
    // static and the wall whose layer meets nothing add none.
    EXPECT_EQ(triangles.size(), 12u + 4u);
    // Both solids enclose the origin, so a face points outwards exactly when its normal leans the
    // same way as its corner a.
    for (const auto& [a, b, c] : triangles) EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a), 0);
}
