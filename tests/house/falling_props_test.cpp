/*
 * Drops a box with a landing trigger onto the floor and checks what each landing script does to
 * Vorma's brain, to the noise markers and to the clatter. Markers and brain values are set up
 * before drop, which builds the box and returns once it has landed.
 */
#include "house/props/falling_props.h"

#include <gtest/gtest.h>

#include "art/sounds/props.h"
#include "platform/physics/physics_body.h"
#include "playing/game.h"

using namespace house;

namespace {

/// Drops things onto the open floor of the hall, with Vorma's brain at rest so that she clears no marker away.
class FallingProps : public testing::Test {
protected:
    Game game{{{keys::difficulty, int(Difficulty::practice)}}};
    antagonist::EnemyAIVorma& brain = *game.parts().vorma.brain;
    const SoundRecipe clatter = art::sounds::plankLands();

    FallingProps() { brain.setEnabled(false); }

    template <class Script>
    Ref<SceneObject> drop() {
        const Ref<SceneObject> thing = game.add([&](Scene& scene) -> SceneObject& {
            SceneObject& made = scene.create("Thing", game.parts().house.ground.exitDoor * Pose{{0, 0.5f, 5}});
            made.add<BoxCollider>(Vec3(0.4f));
            made.add<PhysicsBody>();
            SceneObject& trigger = made.addChild("Landing");
            trigger.add<BoxCollider>(Vec3(0.5f)).setTrigger();
            trigger.add<AudioPlayer>();
            auto& script = trigger.add<Script>();
            script.ParentObject = made;
            script.spawnObject = game.parts().noises.marker;
            script.ObjectLjud = scene.load(clatter);
            return made;
        });
        // Long enough for the fall, and short enough that a clatter begun on landing is still
        // there to be counted.
        game.run(0.35_s);
        return thing;
    }

    void leaveOnlyASupersededMarker() { game.scene().create(antagonist::supersededMarker); }
    bool markerIsLive() { return game.scene().findByName(antagonist::liveMarker) != nullptr; }
};

TEST_F(FallingProps, FurnitureAlwaysLeavesAMarkerAndRenewsHerPatience) {
    leaveOnlyASupersededMarker();
    // Both values start away from what the landing should leave, so the checks below fail if the
    // script does not touch them.
    brain.resetSafeTimer = true;
    brain.timerSearch = 4;
    drop<objectFallFloor>();
    EXPECT_TRUE(markerIsLive());
    EXPECT_TRUE(brain.vormaHearObject);
    EXPECT_FALSE(brain.resetSafeTimer);
    EXPECT_EQ(brain.timerSearch, 0);
    EXPECT_EQ(timesSounding(game, clatter), 1);
}

TEST_F(FallingProps, APlankIsSilentWhenItLeavesNoMarkerButACartonIsNot) {
    leaveOnlyASupersededMarker();
    drop<PlanksMakesSound>()->destroy();
    EXPECT_FALSE(markerIsLive());
    EXPECT_TRUE(brain.vormaHearObject);
    EXPECT_EQ(timesSounding(game, clatter), 0);

    game.frame();
    leaveOnlyASupersededMarker();
    drop<KartongMakeSound>();
    EXPECT_EQ(timesSounding(game, clatter), 1);
}

TEST_F(FallingProps, WhatBreaksIsMarkedAfterThreeSecondsAndGoneTenLater) {
    brain.resetSafeTimer = true;
    const Ref<SceneObject> thing = drop<ObjectFallFloorDestroys>();
    // Unlike the furniture above, this script leaves her timer flag as it was.
    EXPECT_TRUE(brain.resetSafeTimer);
    // Only 0.35 + 2.7 = 3.05 s have passed since the release, and the landing came some way into
    // that, so its three seconds are not yet up.
    game.run(2.7_s);
    EXPECT_EQ(thing->name(), "Thing");
    game.run(0.4_s);
    // The reference still leads to the same object: the break renames it and does not put another
    // in its place.
    EXPECT_EQ(thing->name(), "Thing(Clone)");
    game.run(9.6_s);
    EXPECT_TRUE(thing);
    game.run(0.4_s);
    EXPECT_FALSE(thing);
}

}  // namespace
