/*
 * Sets off both damage overlays together and follows them along one timeline. The whole runs
 * twice, to show that a drained overlay can be raised again.
 */
#include "player/damage_overlays.h"

#include "support/stage.h"

namespace {

player::playerInBeartrap& addOverlays(Scene& scene) {
    auto& overlays = scene.create("GameController").add<player::playerInBeartrap>();
    overlays.bloodScreenTexture = scene.create("Stuck");
    overlays.bloodScreenHitTexture = scene.create("Hit");
    overlays.bloodScreen = overlays.bloodScreenTexture->add<Image>();
    overlays.bloodScreenHit = overlays.bloodScreenHitTexture->add<Image>();
    overlays.bloodScreenTexture->setActive(false);
    overlays.bloodScreenHitTexture->setActive(false);
    return overlays;
}

TEST(DamageOverlays, HoldForThreeSecondsAndDrainAwayEachByItself) {
    Stage stage;
    auto& overlays = stage.add(addOverlays);
    for (int time = 0; time < 2; ++time) {
        overlays.playerStuck();
        overlays.playerHit();
        // Counted from the two calls, the checks fall at 0.7, 2.9, 3.7, 5 and 5.8 seconds. The hit
        // picture comes on later than 0.7, so at 3.7, when the other has drained to about 0.42, it
        // is still full.
        stage.run(0.7_s);
        EXPECT_TRUE(overlays.bloodScreenTexture->isOn());
        EXPECT_FALSE(overlays.bloodScreenHitTexture->isOn());
        stage.run(2.2_s);
        EXPECT_EQ(overlays.bloodScreen->opacity(), 1);
        stage.run(0.8_s);
        EXPECT_NEAR(overlays.bloodScreen->opacity(), 0.42f, 0.04f);
        EXPECT_EQ(overlays.bloodScreenHit->opacity(), 1);
        stage.run(1.3_s);
        EXPECT_FALSE(overlays.bloodScreenTexture->isOn());
        EXPECT_TRUE(overlays.bloodScreenHitTexture->isOn());
        stage.run(0.8_s);
        EXPECT_FALSE(overlays.bloodScreenHitTexture->isOn());
    }
}

}  // namespace
