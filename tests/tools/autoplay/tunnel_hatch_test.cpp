#include <gtest/gtest.h>

#include "driving/bot.h"
#include "driving/ways.h"
#include "house/mechanisms/tunnel_hatch.h"
#include "playing/game.h"
#include "scenes/house/puzzle/locks.h"

using scenes::RoomId;

namespace {

/// How far behind the hatch's sill he stands, in the niche, where no room is.
float depthInTheNiche(const Game& game) {
    const Pose& sill = game.parts().house.cellar.tunnelHatch;
    return glm::dot(sill.position - game.pilot.feet(), sill.rotation * axis::forward);
}

/// On the tunnel's floor, that far out from the sill.
Vec3 beforeTheSill(const Game& game, float distance) {
    const Vec3 spot = game.parts().house.cellar.tunnelHatch.apply({0, 0, distance});
    return {spot.x, scenes::planOf(RoomId::drainTunnel).floor(), spot.z};
}

}  // namespace

// Her coming near while he stands in the niche broke off his walk there, and from the niche he found no way out:
// every later attempt at the hatch, and every flight from her, failed where he stood.
TEST(Autoplayer, WorksTheTunnelHatchBackOutOfTheNicheWhateverHappensWhileHeIsInIt) {
    Game game;
    driving::Bot bot(game.pilot, game.parts());
    game.standAt(beforeTheSill(game, 6));
    game.run(0.2_s);
    // She is near for as long as he is deeper in the niche than a step from the tunnel.
    int rings = 0;
    game.pilot.alarm = [&] {
        if (depthInTheNiche(game) < 0.8f) return false;
        ++rings;
        return true;
    };

    bool worked = false;
    try {
        worked = bot.work(scenes::puzzle::Lock::tunnelHatch);
    } catch (const driving::Alarm&) {
    }
    EXPECT_GT(rings, 0) << "he never stood in the niche";
    EXPECT_TRUE(worked);
    EXPECT_TRUE(game.scene().named("TunnelHatch").get<house::moveTunnellock>().LockMoved);
    EXPECT_LT(depthInTheNiche(game), 0);
    EXPECT_EQ(driving::roomAt(game.pilot.feet()), RoomId::drainTunnel);

    game.pilot.alarm = nullptr;
    EXPECT_TRUE(bot.goTo(beforeTheSill(game, 15))) << "no way on from the hatch";
}
