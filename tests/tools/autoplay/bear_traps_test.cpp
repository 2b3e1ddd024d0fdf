/*
 * Lays a trap in the hall of the real house and checks that the autoplayer avoids it when he knows
 * of it, is caught when he does not, and can free himself.
 */
#include <gtest/gtest.h>

#include "driving/bot.h"
#include "house/traps/bear_trap.h"
#include "playing/game.h"

using namespace house;

namespace {

/// The real house, in practice so that she keeps away, with a trap lying on the open boards of the hall.
class TrapInTheHall : public Game {
public:
    TrapInTheHall() {
        const Vec3 floor = parts().house.waypoints[0]->position();
        // Let go 0.4 above the floor, and given 1.5 seconds to come to rest before a test reads
        // its position.
        trap = add([&](Scene& scene) -> SceneObject& {
            return scene.instantiate(parts().traps.ironTrap, {floor + axis::up * 0.4f});
        });
        run(1.5_s);
    }

    bool isHeld() const { return trap && trap->tag() == trapHoldingPlayer; }

    Ref<SceneObject> trap;
};

}  // namespace

TEST(Autoplayer, WalksRoundATrapThatHeHasSeenAndStraightIntoOneThatHeHasNot) {
    for (const bool seen : {true, false}) {
        TrapInTheHall hall;
        const Vec3 trap = hall.trap->position();
        hall.standAt(trap + Vec3(0, 0, -3));
        // The only difference between the two runs. Both walk from 3 before the trap to 3 beyond
        // it.
        if (seen) hall.pilot.hazards = {trap};

        hall.pilot.walkTo(trap + Vec3(0, 0, 3));
        EXPECT_EQ(hall.isHeld(), !seen) << (seen ? "seen" : "unseen");
        if (seen) {
            EXPECT_LT(glm::distance(hall.pilot.feet(), trap + Vec3(0, 0, 3)), 0.5f);
        }
    }
}

TEST(Autoplayer, PrisesOpenATrapThatHoldsHimAndWalksOn) {
    TrapInTheHall hall;
    driving::Bot bot(hall.pilot, hall.parts());
    const Vec3 trap = hall.trap->position();
    hall.standAt(trap + Vec3(0, 0, -3));
    // The result is dropped, since the trap should stop him short of the goal.
    hall.pilot.stepTo(trap + Vec3(0, 0, 2));
    ASSERT_TRUE(bot.isTrapped());

    EXPECT_TRUE(bot.freeFromTrap());
    EXPECT_FALSE(bot.isTrapped());
    EXPECT_TRUE(hall.pilot.stepTo(trap + Vec3(0, 0, 4)));
}
