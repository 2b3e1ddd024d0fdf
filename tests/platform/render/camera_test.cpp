#include <cstdlib>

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
    EXPECT_TRUE(isNear(camera.worldToViewport({5, 6, 3}), {0.5f, 1, 4}));
    EXPECT_LT(camera.worldToViewport({-5, 2, 3}).z, 0);

    const Vec3 toTheRight{6, 1, 0};
    EXPECT_GT(camera.worldToViewport(toTheRight).x, 0.5f);
    const ScreenRay ray = camera.screenRay(camera.worldToScreen(toTheRight));
    EXPECT_TRUE(isNear(ray.origin + ray.direction * glm::distance(ray.origin, toTheRight), toTheRight));
}

TEST(DisplayDeathTest, WithoutADisplayAWindowIsRefusedInOneLine) {
    const auto openWindow = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        try {
            Display display({});
        } catch (const FatalError& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openWindow(), testing::ExitedWithCode(1), "there is no display");
}

}  // namespace
