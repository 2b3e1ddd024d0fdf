#include <fmt/format.h>

#include "antagonist/vorma.h"
#include "playing/game.h"

using namespace common;

namespace {

/// The real house on normal, with her brain switched off as between a day's end and the morning: only her eye works,
/// and she stands where she is put, turned to him.
class GallerySight : public Game {
public:
    GallerySight() : Game({{keys::difficulty, int(Difficulty::normal)}}) { parts().vorma.brain->setEnabled(false); }

    bool seesFrom(Vec3 her, Vec3 him) {
        standAt(him);
        SceneObject& root = *parts().vorma.root;
        root.setPosition(her);
        root.setRotation(lookRotation(glm::normalize(level(parts().player.body->position() - her))));
        parts().vorma.brain->seePlayer = false;
        frame();
        return parts().vorma.brain->seePlayer;
    }
};

}  // namespace

TEST(Gallery, FromTheArchHeIsHiddenFromAcrossTheWellButNotOnceHeStepsOut) {
    GallerySight house;
    const Vec3 inTheArch{22.5f, 6, 15.2f}, byTheWestRail{20.5f, 6, 21}, atTheStairHead{25.5f, 6, 18.7f};
    const Vec3 byBedroom3{26.5f, 6, 30}, northRail{23.5f, 6, 29.5f}, underTheWindow{20.5f, 6, 29.5f};
    const struct {
        Vec3 her, him;
        bool seen;
    } cases[] = {
        {byBedroom3, inTheArch, false},    {northRail, inTheArch, false},     {underTheWindow, inTheArch, false},
        {byBedroom3, byTheWestRail, true}, {northRail, atTheStairHead, true}, {underTheWindow, atTheStairHead, true},
    };
    for (const auto& [her, him, seen] : cases) {
        EXPECT_EQ(house.seesFrom(her, him), seen)
            << fmt::format("she at {} {}, he at {} {}", her.x, her.z, him.x, him.z);
    }
}
