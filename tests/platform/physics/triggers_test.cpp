/*
 * Checks when triggers report an entry, a stay and an exit, and to whom. A Witness on the zone, or
 * on whatever enters it, writes one sign per call, so a whole history can be compared as a short
 * string. The stages run one physics step per frame, which makes the signs countable: a pair that
 * stays together adds one sign a frame.
 */
#include "fixtures.h"

namespace {

/// Writes + for an entry, = for a stay and - for an exit.
struct Witness : ScriptComponent {
    std::string seen;
    // Runs after the + is written. The empty default is there because calling a std::function that
    // holds nothing throws.
    std::function<void(Collider&)> atEntry = [](Collider&) {};

    void onTriggerEnter(Collider& other) override {
        seen += '+';
        atEntry(other);
    }
    void onTriggerStay(Collider&) override { seen += '='; }
    void onTriggerExit(Collider&) override { seen += '-'; }
};

}  // namespace

TEST(Triggers, GoByTrueShapesAndTellBothSidesAndTheBody) {
    PhysicsStage stage;
    stage.floor();
    const Witness& zone = stage.zone(Vec3(0), Vec3(2)).add<Witness>();
    // The zone's corner is at (1, 1). From 1.45 the ball's centre is 0.64 away from it, more than
    // its radius of 0.5, although their bounding boxes overlap. From 1.3 it is 0.42 away and they
    // touch.
    SceneObject& carrier = stage.scene().create("carrier", {{1.45f, 0, 1.45f}});
    carrier.add<PhysicsBody>().setKinematic(true);
    SceneObject& ball = carrier.addChild("ball");
    ball.add<SphereCollider>(0.5f);
    const Witness &onBall = ball.add<Witness>(), &onCarrier = carrier.add<Witness>();

    stage.frame();
    EXPECT_EQ(zone.seen, "");
    carrier.setPosition({1.3f, 0, 1.3f});
    stage.frame();
    stage.frame();
    carrier.setPosition({9, 0, 0});
    stage.run(1_s);
    for (const Witness* witness : {&zone, &onBall, &onCarrier}) EXPECT_EQ(witness->seen, "+=-");
}

TEST(Triggers, TurnedBoxesOverlapExactlyWhenTheyShould) {
    PhysicsStage stage;
    Witness& zone = stage.zone({30, 0, 30}, {20, 2, 20}).add<Witness>();
    SceneObject& die = stage.box("die", {}, Vec3(0.4f));
    for (int i = 0; i < 2000; ++i) {
        // The die stays well inside the zone along x and z, so only its height decides. It rises
        // from -1.5 to about 1.5 through a zone that spans -1 to 1, in ever changing turns.
        die.setPose({{22 + i % 17, -1.5f + i * 0.0015f, 21 + i % 19}, fromEuler(Vec3(15, 45, 10) * float(i % 50))});
        const Bounds bounds = die.get<Collider>().bounds();
        // How far the die reaches past the nearer face of the zone, negative when it is clear of
        // it. At i = 0 its top is at -1.3, which gives -0.3. Depths within 0.01 of zero are too
        // close to call and are not checked.
        const float depth = std::min(1 - bounds.min.y, bounds.max.y + 1);
        zone.seen.clear();
        stage.frame();
        if (std::abs(depth) > 0.01f) {
            ASSERT_EQ(zone.seen == "+" || zone.seen == "=", depth > 0) << i;
        }
    }
}

TEST(Triggers, SwitchingOffForgetsThePairAndSwitchingOnEntersAgain) {
    PhysicsStage stage;
    const Witness& zone = stage.zone(Vec3(0), Vec3(2)).add<Witness>();
    SceneObject& visitor = stage.box("visitor", {}, Vec3(1));
    stage.frame();
    visitor.setActive(false);
    stage.frame();
    visitor.setActive(true);
    stage.frame();
    // No frame runs between off and on, and still the pair is forgotten: the next frame brings a
    // third + and neither = nor -.
    zone.get<Collider>().setEnabled(false);
    zone.get<Collider>().setEnabled(true);
    stage.frame();
    EXPECT_EQ(zone.seen, "+++");
}

TEST(Triggers, HandlersMaySwitchOffCreateAndDestroy) {
    PhysicsStage stage;
    Witness& zone = stage.zone(Vec3(0), Vec3(4)).add<Witness>();
    SceneObject& second = stage.crate({1, 0, 0}).self();
    stage.crate({-1, 0, 0});
    zone.atEntry = [&](Collider& other) {
        other.self().destroy();
        // With the zone off after the first entry, neither the second crate nor the one created
        // here may add another +.
        zone.get<Collider>().setEnabled(false);
        stage.crate(second.position());
    };
    stage.run(1_s);
    EXPECT_EQ(zone.seen, "+");
}

TEST(Triggers, KeepToTheLayerTableAndIgnoreTheirOwnBody) {
    PhysicsStage stage;
    PhysicsBody& prop = stage.crate(Vec3(0)).setKinematic(true);
    // The feeler surrounds its parent's own collider, which must not count as a visitor.
    SceneObject& feeler = prop.self().addChild("feeler");
    feeler.add<SphereCollider>(1).setTrigger();
    const Witness& witness = feeler.add<Witness>();
    stage.floor().setLayer(3);
    stage.physics().setLayersMeet(0, 3, false);
    stage.run(0.1_s);
    EXPECT_EQ(witness.seen, "");
    // The layers are named in the opposite order from before, as the table works both ways.
    stage.physics().setLayersMeet(3, 0, true);
    stage.frame();
    EXPECT_EQ(witness.seen, "+");
}

TEST(Triggers, ABoltSkipsNeitherAThinTriggerNorAThinWall) {
    // At speed 30 the bolt covers 0.6 a step, far more than the thickness of zone or wall.
    // Shifting the start by 0.04 at a time tries the different places where a step can end.
    for (float start = 0; start < 0.6f; start += 0.04f) {
        for (const float length : {0.1f, 1.0f}) {
            PhysicsStage stage;
            const Witness& zone = stage.zone({0, 0, 3}, {4, 4, 0.02f}).add<Witness>();
            stage.wall({{0, 0, 6}}, {40, 40, 0.1f});
            PhysicsBody& bolt = stage.crate({0, 0, start}, {0.05f, 0.05f, length});
            bolt.setVelocity({3, 0, 30});
            stage.run(0.5_s);
            EXPECT_TRUE(zone.seen.starts_with('+') && zone.seen.ends_with('-')) << start << zone.seen;
            // 5.95 is the near face of the wall.
            EXPECT_LT(bolt.self().position().z, 5.95f) << start << " " << length;
            EXPECT_GT(bolt.self().position().z, 4) << start << " " << length;
        }
    }
}
