/*
 * Drops, pushes and joins bodies and checks where they come to rest. Each case gets a new
 * PhysicsStage, because what is asleep or touching would carry over. Most tests first let things
 * settle, then change one thing and run on. The expected numbers follow from the sizes, masses and
 * speeds set in the test. The last test compares two whole runs by a digest of the scene.
 */
#include "fixtures.h"

namespace {

/// Eleven capsules, each the child of the one it hangs from.
std::vector<PhysicsBody*> addRagdoll(Scene& scene, const Pose& pose) {
    struct Limb {
        // Index of the limb it hangs from, or -1 for the root. A parent must come earlier in the
        // list, because its body is looked up while the child is built.
        int parent;
        Vec3 from, to;
        float radius;
        bool hinged = false;
    };
    std::vector<Limb> limbs{{-1, {0, 1.4f, 0}, {0, 1.9f, 0}, 0.22f},
                            {0, {0, 1.9f, 0}, {0, 2.45f, 0}, 0.22f},
                            {1, {0, 2.5f, 0}, {0, 2.9f, 0}, 0.17f}};
    for (const float side : {-1.0f, 1.0f}) {
        // The first side starts at index 3 and the second at 7. The limb at next + 2 is the one
        // pushed just before its child, so on the first side limb 6 hangs from limb 5.
        const int next = int(limbs.size());
        limbs.push_back({0, {0.16f * side, 1.4f, 0}, {0.16f * side, 0.7f, 0}, 0.12f});
        limbs.push_back({next, {0.16f * side, 0.7f, 0}, {0.16f * side, 0, 0}, 0.09f, true});
        limbs.push_back({1, {0.35f * side, 2.35f, 0}, {0.4f * side, 1.85f, 0}, 0.08f});
        limbs.push_back({next + 2, {0.4f * side, 1.85f, 0}, {0.42f * side, 1.25f, 0}, 0.07f, true});
    }
    std::vector<PhysicsBody*> bodies;
    for (const auto& [parent, from, to, radius, hinged] : limbs) {
        SceneObject& bone = scene.create("bone", pose * Pose{from});
        // The bone's origin is the end where it joins its parent, so the capsule is shifted by
        // half its length along the limb.
        bone.add<CapsuleCollider>(radius, glm::distance(from, to), (to - from) / 2.0f, to - from);
        bodies.push_back(&bone.add<PhysicsBody>(radius * 40));
        if (parent < 0) continue;
        bone.setParent(&bodies[parent]->self());
        if (hinged) {
            bone.add<HingeJoint>(HingeSettings{.connected = bodies[parent], .minAngle = 0, .maxAngle = 120});
        } else {
            bone.add<ConeTwistJoint>(ConeTwistSettings{.connected = bodies[parent], .axis = to - from});
        }
    }
    return bodies;
}

}  // namespace

TEST(Bodies, SmallThingsLandOnAThinShelfAndFallAsleep) {
    const std::function<void(SceneObject&)> shapes[]{
        [](SceneObject& o) { o.add<BoxCollider>(Vec3(0.1f)); },
        [](SceneObject& o) { o.add<BoxCollider>(Vec3(0.12f, 0.02f, 0.35f)); },
        [](SceneObject& o) { o.add<BoxCollider>(Vec3(0.05f, 0.05f, 1.5f), Vec3(0, 0, 0.7f)); },
        [](SceneObject& o) { o.add<SphereCollider>(0.1f); },
        [](SceneObject& o) { o.add<CapsuleCollider>(0.06f, 0.5f); },
        [](SceneObject& o) {
            o.add<MeshCollider>(
                std::vector<Vec3>{{0, 0, 0}, {0.3f, 0, 0}, {0, 0.1f, 0}, {0, 0, 0.2f}, {0.3f, 0.05f, 0.2f}});
        },
        [](SceneObject& o) {
            o.add<BoxCollider>(Vec3(0.06f, 0.5f, 0.06f));
            // This shape has a second collider on a child, so one body has to carry both. The
            // bounds below therefore gather the whole tree.
            o.addChild("head", {{0, 0.25f, 0}}).add<BoxCollider>(Vec3(0.3f, 0.1f, 0.1f));
        },
    };
    for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
        for (int drop = 1; drop <= 12; ++drop) {
            SCOPED_TRACE(::testing::Message() << "shape " << shape << ", drop " << drop);
            PhysicsStage stage;
            // The top of the shelf is at y = 0 and it is 0.1 thick. From 13 up, the highest drop,
            // a thing arrives at about 16 m/s under earth gravity and would cross it in some 6
            // milliseconds.
            stage.wall({{0, -0.05f, 0}}, {40, 0.1f, 40});
            SceneObject& item =
                stage.scene().create("item", {{0, 1.0f + drop, 0}, fromEuler(Vec3(37, 11, 23) * float(drop))});
            shapes[shape](item);
            PhysicsBody& body = item.add<PhysicsBody>();
            body.setVelocity({1, 0, 0});
            EXPECT_TRUE(stage.runUntil([&] { return body.isSleeping(); }, 7_s));
            Bounds bounds;
            for (const Collider* part : item.allInTree<Collider>()) bounds.add(part->bounds());
            EXPECT_GT(bounds.centre().y, 0);
            // Low enough to show that it lies flat: the rod of 1.5 standing on its end would have
            // its centre near 0.75.
            EXPECT_LT(bounds.centre().y, 0.3f);
            EXPECT_LT(glm::length(bounds.centre()), 6);
        }
    }
}

TEST(Bodies, WakeWhenTheirSupportGoes) {
    const std::function<void(SceneObject&)> removals[]{
        [](SceneObject& o) { o.setActive(false); },
        [](SceneObject& o) { o.destroy(); },
        [](SceneObject& o) {
            o.translate({5, 0, 0});
        },
        [](SceneObject& o) { o.get<PhysicsBody>().setKinematic(false); },
        [](SceneObject& o) { o.get<Collider>().setTrigger(); },
    };
    for (const auto& removeSupport : removals) {
        PhysicsStage stage;
        stage.floor();
        SceneObject& shelf = stage.crate({0, 3, 0}, {2, 0.2f, 2}).setKinematic(true).self();
        const PhysicsBody& crate = stage.crate({0, 3.5f, 0});
        stage.run(3_s);
        // The crate has to be asleep first, as a sleeping body stays where it is until something
        // wakes it.
        ASSERT_TRUE(crate.isSleeping());
        // The shelf's top is at 3.1 and half a crate is 0.25.
        ASSERT_NEAR(crate.self().position().y, 3.35f, 0.01f);
        removeSupport(shelf);
        stage.run(2_s);
        // On the floor the centre is at 0.25. Where the shelf falls along and lies beneath, it is
        // at 0.45, so the upper bound allows for both.
        EXPECT_LT(crate.self().position().y, 0.5f);
        EXPECT_GT(crate.self().position().y, 0.2f);
    }
}

TEST(Bodies, RideInADrawerAsItsChildOrNot) {
    for (const bool isChild : {false, true}) {
        PhysicsStage stage;
        SceneObject& drawer = stage.box("drawer", {}, {2, 0.1f, 2});
        SceneObject& key = stage.crate({0, 0.1f, 0}, {0.2f, 0.05f, 0.3f}).self();
        if (isChild) key.setParent(&drawer);
        stage.run(3_s);
        for (int i = 0; i < 50; ++i) {
            drawer.translate({0, 0, 0.03f});
            stage.frame();
        }
        stage.run(1_s);
        // 50 steps of 0.03 make 1.5, and half the drawer plus half the key is 0.05 + 0.025 =
        // 0.075. As a child the key must not be carried twice, and otherwise it must not be left
        // behind.
        EXPECT_TRUE(isNear(key.position(), {0, 0.075f, 1.5f}, 0.05f)) << isChild;
    }
}

TEST(Bodies, TakeEachForceOnce) {
    PhysicsStage stage;
    PhysicsBody& body = stage.crate(Vec3(5)).setMass(2).setUseGravity(false);
    body.addForce({100, 0, 0});
    body.addForce({0, 4, 0}, ForceMode::impulse);
    stage.run(1_s);
    // The force of 100 on a mass of 2 acts for one physics step of 0.02 s and gives 1; the impulse
    // of 4 gives 2. A force that stayed would add 50 in this second.
    EXPECT_TRUE(isNear(body.velocity(), {1, 2, 0}));
    EXPECT_TRUE(isNear(body.self().position(), {6, 7, 5}, 0.05f));

    body.addForceAt({0.5f, 0, 0}, body.self().position() + axis::forward * 0.25f, ForceMode::impulse);
    stage.run(0.2_s);
    // The push of 0.5 at an arm of 0.25 gives 0.125 of spin. A crate of mass 2 and side 0.5 has an
    // inertia of 2 * 0.25 / 6 = 0.083, so it turns at 1.5 rad/s, which is 0.3 rad or 17 degrees
    // after 0.2 s.
    EXPECT_NEAR(body.self().eulerAngles().y, 17, 2);

    body.setKinematic(true).addForce({100, 0, 0});
    const Vec3 frozen = body.self().position();
    stage.run(1_s);
    EXPECT_EQ(body.self().position(), frozen);
}

TEST(Joints, AHingeHoldsWithinItsLimitsUntilItIsRemoved) {
    PhysicsStage stage;
    SceneObject& flap = stage.crate({0, 5, 1}, {1, 0.1f, 2}).self();
    // The anchor is the flap's edge, at (0, 5, 0) in the world. The flap starts level and swings
    // down until the upper limit stops it.
    auto& hinge = flap.add<HingeJoint>(HingeSettings{.anchor = {0, 0, -1}, .minAngle = -10, .maxAngle = 40});
    stage.run(5_s);
    EXPECT_NEAR(flap.eulerAngles().x, 40, 2);
    EXPECT_TRUE(isNear(flap.pose().apply({0, 0, -1}), {0, 5, 0}, 0.02f));
    hinge.remove();
    stage.run(1_s);
    EXPECT_LT(flap.position().y, 1);
}

TEST(Joints, ARagdollFallsInOnePieceAndComesToRest) {
    for (int fall = 0; fall < 12; ++fall) {
        SCOPED_TRACE(fall);
        PhysicsStage stage;
        stage.floor();
        const auto bodies = addRagdoll(stage.scene(), {{0, 0.1f, 0}, fromEuler({0, 30.0f * fall, 0})});
        std::vector<Vec3> sockets;
        // A bone's origin is its joint, so its position within the parent stays the same as long
        // as the joint holds.
        for (const PhysicsBody* body : bodies) sockets.push_back(body->self().localPosition());
        bodies[1]->addForce({0, 0, 10.0f + 5 * fall}, ForceMode::impulse);

        EXPECT_TRUE(stage.runUntil([&] { return std::ranges::all_of(bodies, &PhysicsBody::isSleeping); }, 8_s));
        // Starts at 1 because the root hangs from nothing and moves freely.
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            EXPECT_TRUE(isNear(bodies[i]->self().localPosition(), sockets[i], 0.05f));
            EXPECT_GT(bodies[i]->self().position().y, -0.03f);
            EXPECT_LT(bodies[i]->self().position().y, 0.9f);
        }
        // Destroying the root takes down bodies that are still joined to one another, and the
        // stage must run on after it.
        bodies[0]->self().destroy();
        stage.run(0.1_s);
    }
}

TEST(Bodies, TumbleAlikeInEveryRunWhereverTheyAreInMemory) {
    // The blocks outlive each run and lie between the crates, so the second run gets other
    // addresses. An order taken from pointers would then change the outcome.
    std::vector<std::unique_ptr<char[]>> litter;
    const auto run = [&] {
        PhysicsStage stage;
        stage.floor();
        for (int i = 0; i < 80; ++i) {
            litter.emplace_back(new char[100 + litter.size() * 7 % 900]);
            // Crates of 0.5 set 0.3 apart overlap at the start and push one another away, which
            // makes many contacts whose order matters.
            stage.crate({i % 3 * 0.3f, 1 + i * 0.3f, i % 4 * 0.3f});
        }
        addRagdoll(stage.scene(), {{1, 3, 0}});
        stage.run(3_s);
        return stage.scene().stateDigest();
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
}
