/*
 * Registers the viewpoints that show the day cycle. Each one carries a `prepare` function that
 * brings the running game to a chosen moment, mostly by sitting through the first morning,
 * changing some state and letting time pass. The functions are stored for later, so they copy the
 * `days` reference and the loop values instead of pointing at locals of `addDayViews`.
 */
#include "scenes/days/views.h"

#include <fmt/format.h>

#include "daycycle/capture.h"
#include "daycycle/morning.h"
#include "daycycle/nightmare_textures.h"
#include "platform/render/viewpoint.h"
#include "scenes/days/day_cycle.h"

namespace scenes {
namespace {

using namespace daycycle;

}  // namespace

void addDayViews(Scene& scene, const GameParts& parts) {
    const Ref<startNewDay> days = parts.gameController->get<startNewDay>();
    const auto add = [&](std::string_view name, std::function<void(Application&)> prepare) {
        auto& view = scene.create("DayView").add<Viewpoint>(fmt::format("day-{}", name));
        view.showsInterface = view.usesGameCamera = true;
        view.prepare = std::move(prepare);
    };

    add("caption", [](Application& app) { pass(app, 7); });
    for (const int day : {3, 4, 5}) {
        for (const int second : {4, 7, 9}) {
            add(fmt::format("waking-{}-{}", day, second), [=](Application& app) {
                sitThroughFirstMorning(app);
                // The counter is set one below the day in the name: "waking-3-4" sets 2, then lets
                // 14.6 seconds pass.
                days->daysCounter = float(day - 1);
                days->Player->get<playerCaught>().explodingPlayer = true;
                pass(app, 10.6f + float(second));
            });
        }
    }
    for (const int tenths : {3, 6, 9, 12, 19}) {
        add(fmt::format("capture-{:02}", tenths), [=](Application& app) {
            sitThroughFirstMorning(app);
            const Pose spot = days->Player->pose();
            // The offset is in the player's own frame, and she is turned 160 degrees from his
            // heading, so she nearly faces him.
            days->Vorma->setPose({spot.apply({-1.3f, -1.4f, 3.2f}), spot.rotation * fromEuler({0, 160, 0})});
            pass(app, float(tenths) / 10);
        });
    }
    add("capture-in-the-cellar", [=](Application& app) {
        sitThroughFirstMorning(app);
        const Vec3 her = days->Vorma->position();
        days->Player->setPose(standingOn({her + days->Vorma->forward() * 3.0f}));
        pass(app, 0.4f);
    });
    add("nightmare", [=](Application& app) {
        app.settings().set(keys::nightmare, 1);
        // The surfaces are started again by hand once the setting is 1, so that their start runs
        // with it on.
        for (NightmareTexture* surface : app.scene().all<NightmareTexture>()) surface->onStart();
        sitThroughFirstMorning(app);
        days->playerCam->setLocalEulerAngles({-14, 60, 0});
        // Settings belong to the application, so the nightmare is switched off again before other
        // views run.
        app.settings().set(keys::nightmare, 0);
    });
}

}  // namespace scenes
