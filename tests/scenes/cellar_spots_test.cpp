/*
 * Builds the house and casts a ray down at each item spot of the cellar and the old wing, to show
 * that something solid lies just beneath it.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

template <class Spots>
void expectSupported(platform::Application& app, const Spots& spots) {
    constexpr float headroom = 0.4f;
    int index = 0;
    // Compiles while the struct's size is a whole number of poses, so Spots must hold nothing but
    // Pose members.
    for (const Pose& spot : std::bit_cast<std::array<Pose, sizeof(Spots) / sizeof(Pose)>>(spots)) {
        SCOPED_TRACE(index++);
        const auto hit = app.physics().raycast(spot.position + Vec3(0, headroom, 0), platform::axis::down, 2);
        // A miss counts as 2 and fails. A surface 0.03 below the spot gives 0.43 and passes.
        EXPECT_NEAR(hit ? hit->distance : 2, headroom, 0.04f);
    }
}

TEST(ItemSpots, LieOnSomethingSolidInTheCellarAndTheOldWing) {
    platform::Application app;
    CellarParts::Spots cellar;
    OldWingParts::Spots oldWing;
    app.defineScene("house", [&](platform::Scene& scene) {
        const HouseParts parts = buildHouse(scene);
        cellar = parts.cellar.spots;
        oldWing = parts.oldWing.spots;
    });
    app.openScene("house");
    app.advance(0.02f);

    expectSupported(app, cellar);
    expectSupported(app, oldWing);
}

}  // namespace
}  // namespace scenes
