/*
 * Registers three film strips of the car, each with a function that brings the game to the point
 * where its film begins. Two of them share chargeTheWall, which works the car's own buttons in the
 * order a player would, and differ in how many blows the wall has already taken. The third loses
 * the last day instead.
 */
#include "house/car/readiness.h"
#include "house/car/seat.h"
#include "house/car/sensors.h"
#include "scenes/days/day_cycle.h"
#include "scenes/films/crew.h"
#include "scenes/films/game_over.h"
#include "scenes/game_scene.h"
#include "scenes/house/car/rigging.h"

namespace scenes {
namespace {

using namespace house;

/// Seats him behind an open port, backs up, and sets off toward a wall that has stood `blows` already.
void chargeTheWall(Application& app, const GameParts& parts, int blows) {
    sitThroughFirstMorning(app);
    parts.vorma.brain->setEnabled(false);
    auto& front = app.scene().named("CarSensorFront").get<carFrontSensor>();
    // The flag alone would leave the shutter down with its collider in the way, so its clip is
    // played as well.
    front.garagedoorOpen = true;
    front.hitGaragedoorCounter = blows;
    parts.car.shutter->get<ClipAnimation>().play("garageportOpen");
    parts.car.padlock->setActive(false);
    auto& seat = front.outOffCarButton->get<insideCarButton>();
    seat.TaskOnClick();
    seat.startButton->setActive(false);
    seat.reverseButton->get<reverseCar>().TaskOnClick();
    // Lets the car back away for 200 physics steps before it is sent forward.
    for (int frame = 0; frame < 200; ++frame) app.advance(Clock::physicsStep);
    seat.forwardButton->get<forwardCar>().TaskOnClick();
}

}  // namespace

void addCarFilmStrips(Scene& scene, const GameParts& parts) {
    films::addStrip(scene, "car-ramming", {0.1f, 1.6f, 5}, [parts](Application& app) { chargeTheWall(app, parts, 1); });
    films::addStrip(scene, "car-escape", {1.8f, 2.6f, 3.4f, 6, 11},
                    [parts](Application& app) { chargeTheWall(app, parts, 2); });
    films::addStrip(scene, "car-game-over", {4, 11, 19, 20.4f}, [](Application& app) {
        app.settings().set(keys::nextGameOverScene, 1);
        loseLastDay(app);
    });
}

}  // namespace scenes
