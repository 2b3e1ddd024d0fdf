/*
 * Checks that the loose furniture stays still until the player brushes it, makes a noise where it
 * lands, and is put back by the tidying routine. The fixture switches off Vorma's brain, so pieces
 * return only when a test starts that routine itself. The noise is observed through a marker
 * object in the scene, and a fallen piece is known by the ending of its name.
 */
#include <gtest/gtest.h>

#include "antagonist/noise.h"
#include "daycycle/furniture_reset.h"
#include "house/props/companions.h"
#include "house/props/falling_props.h"
#include "platform/physics/physics_body.h"
#include "playing/game.h"

using daycycle::furnitureControlls;

namespace {

class LooseFurniture : public testing::Test {
protected:
    Game game;
    furnitureControlls& tidying = game.parts().gameController->get<furnitureControlls>();

    /// She would tidy up by herself.
    LooseFurniture() { game.parts().vorma.brain->setEnabled(false); }

    // Null while no noise has been made, so callers test it before use.
    SceneObject* marker() { return game.scene().findByName(antagonist::liveMarker); }

    /// From a little way off, on its open side, he walks straight at it.
    void brush(SceneObject& prop) {
        const Vec3 at = prop.position();
        Vec3 start = at + prop.forward() * (prop.name() == "ChairSR1" ? -1.6f : 1.6f);
        // Half a unit is added before rounding down to the storey, so a piece whose origin lies a
        // little under its floor still counts there: 5.9 gives 6, not 0.
        start.y = std::floor((at.y + 0.5f) / 6) * 6;
        game.standAt(start);
        game.pilot.stepTo(at);
    }
};

TEST_F(LooseFurniture, IsSilentAndStillUntilItIsTouched) {
    game.run(2_s);
    EXPECT_EQ(marker(), nullptr);
    for (const auto& piece : furnitureControlls::pieces()) {
        const SceneObject& prop = game.scene().named(piece.name);
        EXPECT_TRUE(prop.get<PhysicsBody>().isKinematic()) << piece.name;
        EXPECT_TRUE(isNear(prop.position(), (tidying.*piece.place)->position())) << piece.name;
    }
}

TEST_F(LooseFurniture, EveryPieceFallsWhenBrushedIsHeardAndIsPutBack) {
    for (const auto& piece : furnitureControlls::pieces()) {
        SCOPED_TRACE(piece.name);
        // The reference turns false once the piece is destroyed, which shows below that a new one
        // has taken its place.
        const Ref<SceneObject> prop = game.scene().named(piece.name);
        const Vec3 home = prop->position();
        brush(*prop);
        EXPECT_FALSE(prop->get<PhysicsBody>().isKinematic());
        const auto heard = [&] { return marker() && glm::distance(marker()->position(), prop->position()) < 3.5f; };
        if (!game.runUntil(heard, 3_s)) {
            ADD_FAILURE() << "it never reached the floor";
            continue;
        }
        // He is taken away first, so that he does not stand in the piece while it settles.
        game.standAt(game.parts().house.playerStart.position);
        EXPECT_TRUE(game.runUntil([&] { return prop->name().ends_with(house::fallenMark); }, 8_s));
        EXPECT_FALSE(prop->get<Collider>().enabled());

        tidying.startRoutine(tidying.cleanUp());
        game.run(0.6_s);
        EXPECT_FALSE(prop);
        EXPECT_TRUE(isNear(game.scene().named(piece.name).position(), home));
        // A marker left over could pass for the noise of the next piece.
        if (marker()) marker()->destroy();
    }
}

TEST_F(LooseFurniture, IsPutBackOnePieceEachHalfSecondInOrder) {
    const std::string names[] = {"LampaVR", "Galge", "OldHouseTavla"};
    for (const std::string& name : names) game.scene().named(name).setName(name + "(Clone)");
    const RunningRoutine walk = tidying.startRoutine(tidying.cleanUp());
    // This offset puts the checks between the half-second steps: at 0.1 s nothing is back, at 0.6
    // s one piece, at 1.1 s two and at 1.6 s all three.
    game.run(0.1_s);
    for (const std::string& name : names) {
        EXPECT_EQ(game.scene().findByName(name), nullptr);
        game.run(0.5_s);
        EXPECT_NE(game.scene().findByName(name), nullptr);
    }
    EXPECT_TRUE(walk.isOver());
    // With nothing left to put back, the routine ends at once, without a first wait.
    EXPECT_TRUE(tidying.startRoutine(tidying.cleanUp()).isOver());
}

}  // namespace
