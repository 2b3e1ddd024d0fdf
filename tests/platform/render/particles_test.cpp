/*
 * Checks the life of particles, their hits and their look. The counts follow from the style: a
 * burst when playing starts, then a steady rate. The first two tests need only a Stage, while the
 * last draws a picture.
 */
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "render/studio.h"

namespace {

struct HitRecorder : ScriptComponent {
    std::vector<std::string> names;
    void onParticleHit(SceneObject& other) override { names.push_back(other.name()); }
};

TEST(Particles, AreBornOnlyWhilePlayingWithEmissionOnAndGoWithTheirObject) {
    Stage stage;
    auto& steam = stage.scene().create("Steam").add<ParticleSystem>(ParticleStyle{.perSecond = 30, .burst = 10});
    stage.run(0.5_s);
    // The burst of 10 and half a second at 30 a second make 25.
    EXPECT_NEAR(steam.particles().size(), 25, 1);

    steam.emission = false;
    stage.run(0.1_s);
    EXPECT_NEAR(steam.particles().size(), 25, 1);
    steam.stop();
    // Emission alone must not bring new ones while the system is stopped, so the old ones die out.
    steam.emission = true;
    stage.run(1.3_s);
    EXPECT_TRUE(steam.particles().empty());

    steam.play();
    stage.run(0.5_s);
    steam.self().setActive(false);
    EXPECT_TRUE(steam.particles().empty());
    steam.self().setActive(true);
    stage.frame();
    // Coming back on starts afresh with the burst.
    EXPECT_EQ(steam.particles().size(), 10u);
    // A new Stage gives the same first number only if the particles drew none from this one.
    EXPECT_EQ(stage.random().next(), Stage().random().next()) << "looks must not use the game's random numbers";
}

TEST(Particles, AFastSprayStopsAtAThinWallAndBothSidesAreTold) {
    Stage stage;
    SceneObject& spray = stage.scene().create("Spray");
    SceneObject& wall = stage.scene().create("Wall", {{0, 0, 3}});
    wall.add<BoxCollider>(Vec3(9, 9, 0.05f));
    auto& system = spray.add<ParticleSystem>(ParticleStyle{.speed = 30, .hitLayers = ~0u});
    // References to the live lists, which fill up during the run.
    const auto &bySpray = spray.add<HitRecorder>().names, &byWall = wall.add<HitRecorder>().names;
    stage.run(1_s);

    ASSERT_GT(bySpray.size(), 10u);
    EXPECT_EQ(bySpray.back(), "Wall");
    // Each hit is told once to either side, so both lists are equally long.
    EXPECT_EQ(byWall, std::vector<std::string>(bySpray.size(), "Spray"));
    for (const auto& particle : system.particles()) EXPECT_LT(particle.position.z, 3);
}

TEST(Particles, ShowWhereTheyAre) {
    Studio studio;
    const ParticleStyle puff{
        .perSecond = 0, .burst = 5, .speed = 0, .startSize = 1, .startColor = green, .endColor = green};
    studio.scene().create("Puff", {{1, 1, 4}}).add<ParticleSystem>(puff);
    studio.run(0.3_s);
    EXPECT_EQ(hueOf(studio.colorAt({1, 1, 4})), "green");
    // Without speed the puff stays in place and reaches 0.5 to each side, so a point 1 away is
    // clear of it.
    EXPECT_EQ(hueOf(studio.colorAt({0, 0, 4})), "black");
}

}  // namespace
