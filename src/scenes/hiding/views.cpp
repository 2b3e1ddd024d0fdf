/*
 * Registers viewpoints that show each bed and coffin at set times after he hides in it. Each one
 * plays the real sequence: it gets through the first morning, places him and her, presses the hide
 * button and lets time run.
 */
#include <fmt/format.h>

#include "platform/render/viewpoint.h"
#include "player/hiding/hide_button.h"
#include "scenes/days/day_cycle.h"
#include "scenes/hiding/hiding_places.h"

namespace scenes {
namespace {

using namespace platform;

}  // namespace

void addHidingViews(Scene& scene, const GameParts& parts, const HidingParts& hiding) {
    // The numbers are tenths of a second after the press: "hiding-bed1-42" shows bed 1 after 4.2
    // seconds.
    const auto film = [&](std::string_view name, const HidingPlace& place, std::initializer_list<int> tenths) {
        for (const int tenth : tenths) {
            auto& view = scene.create("HidingView").add<Viewpoint>(fmt::format("hiding-{}-{}", name, tenth));
            view.showsInterface = view.usesGameCamera = true;
            // Place and tenth are captured by value, because `prepare` runs after the loop and its
            // references are gone.
            view.prepare = [place, tenth, him = parts.player.body, her = parts.vorma.root](Application& app) {
                sitThroughFirstMorning(app);
                him->setPose(standingOn(place.comeOut));
                // She stands 4.6 out from the place and is turned 190 degrees, so she faces back
                // towards it, ten degrees off square.
                her->setPose(place.comeOut * Pose{{0.8f, 0, 4.6f}, fromEuler({0, 190, 0})});
                pass(app, 0.1f);
                place.button->get<player::HideButton>().TaskOnClick();
                pass(app, float(tenth) / 10);
            };
        }
    };
    for (std::size_t i = 0; i < hiding.beds.size(); ++i)
        film(fmt::format("bed{}", i + 1), hiding.beds[i], {20, 42, 50});
    film("store-coffin", hiding.coffins[0], {20, 38, 42, 50});
    film("yard-coffin", hiding.coffins[1], {20, 38, 42, 50});
}

}  // namespace scenes
