/*
 * Sets up fixed viewpoints round the car, some with a function that first opens its lids or shows
 * it mended.
 */
#include "platform/render/viewpoint.h"
#include "scenes/house/car/car.h"
#include "scenes/house/car/rigging.h"

namespace scenes {
namespace {

using namespace platform;

// Poses the lids partway through their opening clips without playing them. The loose door goes, as
// it would hide the glove compartment.
void openUp(const CarParts& car) {
    car.bonnet->get<ClipAnimation>().sample("motorhuvOpen", 0.9f);
    car.bootLid->get<ClipAnimation>().sample("bakluckaOpen", 0.9f);
    car.gloveLid->get<ClipAnimation>().sample("handskfackOpen", 0.9f);
    car.looseDoor->setActive(false);
}

}  // namespace

void addCarStills(Scene& scene, const CarParts& car) {
    const auto add = [&](const std::string& name, Vec3 from, Vec3 toward) -> Viewpoint& {
        // Both points are in the car's coordinates and are turned into a world pose once, so a
        // viewpoint does not follow the car.
        const Pose pose = car.car->pose() * Pose{from, lookRotation(toward - from)};
        return scene.create("CarView", pose).add<Viewpoint>("car-" + name);
    };
    const auto opened = [car](Application&) { openUp(car); };
    add("front", {-3.6f, 2.5f, 6.6f}, {0, 1, 1});
    add("rear", {4, 2.5f, -6}, {0, 1, -1});
    add("port", {-1, 2.5f, 9}, {-0.5f, 2, 15});
    add("boot", {1.5f, 2.5f, -5.4f}, {0, 1.2f, -2.8f}).prepare = opened;
    add("glove", {2.3f, 2.5f, -0.4f}, {0.4f, 1.3f, 0.8f}).prepare = opened;
    add("engine", {0.2f, 2.5f, 4.3f}, {0, 1.2f, 2.4f}).prepare = opened;
    // Same place as "engine", so that the two pictures differ only in the fitted parts and the
    // lead.
    add("engine-mended", {0.2f, 2.5f, 4.3f}, {0, 1.2f, 2.4f}).prepare = [car](Application&) {
        for (const auto& part : {car.fittedHead, car.fittedBattery, car.fittedPlug}) part->setActive(true);
        car.looseLead->setActive(false);
        openUp(car);
    };
}

}  // namespace scenes
