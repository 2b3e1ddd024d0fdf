/*
 * Checks which camera draws, how it maps between world and screen, and what happens without a
 * display. Cameras are made in a plain Stage, so the answers come from their settings and the
 * screen size and no picture is drawn. The display test runs in a process of its own, as it
 * changes the environment and exits.
 */
#include <cstdlib>
#include <tuple>

#include "platform/input/input.h"
#include "render/studio.h"

namespace {

TEST(Camera, TheRunningOneWithTheHighestPriorityDraws) {
    Stage stage;
    EXPECT_EQ(stage.graphics().drawingCamera(), nullptr);
    Camera& high = stage.scene().create("High").add<Camera>();
    Camera& low = stage.scene().create("Low").add<Camera>();
    Camera& projector = stage.scene().create("Projector").add<Camera>();
    high.priority = 1;
    projector.priority = 2;
    // This leaves it out of the choice although its priority is the highest.
    projector.projectsOnly = true;

    EXPECT_EQ(stage.graphics().drawingCamera(), &high);
    high.self().setActive(false);
    EXPECT_EQ(stage.graphics().drawingCamera(), &low);
    low.self().destroy();
    stage.frame();
    EXPECT_EQ(stage.graphics().drawingCamera(), nullptr);
}

TEST(Camera, ProjectsPointsAndCastsRaysBackThroughThem) {
    Stage stage;
    Camera& camera = stage.scene().create("Camera", {{1, 2, 3}, fromEuler({0, 90, 0})}).add<Camera>();
    camera.fieldOfView = 90;
    // Turned by 90 degrees, the camera looks along x. The point is 4 ahead and 4 up, which at a
    // field of view of 90 is the middle of the top edge. The third number is the depth, negative
    // for a point behind the camera.
    EXPECT_TRUE(isNear(camera.worldToViewport({5, 6, 3}), {0.5f, 1, 4}));
    EXPECT_LT(camera.worldToViewport({-5, 2, 3}).z, 0);

    const Vec3 toTheRight{6, 1, 0};
    EXPECT_GT(camera.worldToViewport(toTheRight).x, 0.5f);
    const ScreenRay ray = camera.screenRay(camera.worldToScreen(toTheRight));
    EXPECT_TRUE(isNear(ray.origin + ray.direction * glm::distance(ray.origin, toTheRight), toTheRight));
}

TEST(Camera, OnAScreenNarrowerThanItsNarrowestShapeShowsAsMuchAcrossAndMoreUpAndDown) {
    Stage stage;
    Camera& camera = stage.scene().create("Camera").add<Camera>();
    camera.fieldOfView = 60;
    camera.narrowestAspect = 1;
    // At the right edge of the view on a square screen.
    const Vec3 edge = axis::forward + std::tan(glm::radians(30.0f)) * axis::right;
    for (const auto& [screen, across, fieldOfView] :
         {std::tuple(glm::ivec2(1280, 720), 9.0f / 16, 60.0f), std::tuple(glm::ivec2(720, 720), 1.0f, 60.0f),
          std::tuple(glm::ivec2(720, 1280), 1.0f, 91.5f)}) {
        stage.input().setScreenSize(screen);
        EXPECT_NEAR(camera.worldToViewport(edge).x, 0.5f + 0.5f * across, 1e-4f) << screen.y;
        EXPECT_NEAR(camera.fieldOfViewOn(screen), fieldOfView, 0.1f) << screen.y;
    }
    // Zero turns the widening off.
    camera.narrowestAspect = 0;
    EXPECT_EQ(camera.fieldOfViewOn({720, 1280}), 60);
}

TEST(DisplayDeathTest, WithoutADisplayAWindowIsRefusedInOneLine) {
    const auto openWindow = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        try {
            Display display({});
        } catch (const FatalError& error) {
            std::fputs(error.what(), stderr);
            // Ends the child at once, without running exit handlers or static destructors. If no
            // error is thrown, the lambda returns and the test fails.
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openWindow(), testing::ExitedWithCode(1), "there is no display");
}

}  // namespace
