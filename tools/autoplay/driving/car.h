#pragma once

#include "driving/pilot.h"
#include "scenes/house/car/car.h"

/// The steps that mend the car and drive it away. Each walks to where it is done, from anywhere that the pilot can,
/// and returns whether it worked. Fetching the item that a step needs is the caller's business.
namespace driving {

class Mechanic {
public:
    Mechanic(Pilot& pilot, const scenes::CarParts& car) : pilot_(pilot), car_(car) {}

    // Each of these raises the bonnet first, if need be.
    bool fitBattery();
    bool fitCylinderHead();
    bool fitSparkPlug();
    /// With the wrench, once the head is on.
    bool tightenScrews();

    bool fillTank();
    /// With the padlock's key.
    bool openPort();
    /// With the car key. These two leave him where he can take what is inside.
    bool openBoot();
    /// Pulls the loose door off on the way.
    bool openGloveCompartment();

    bool getIn();
    /// With the car key, from the seat.
    bool startEngine();
    /// One drive, whichever way is offered, until the next is offered or the wall is down.
    bool drive();
    /// All from getting in until the wall is down.
    bool driveAway();

private:
    /// `spot` is in the car's coordinates.
    bool standAt(Vec3 spot);
    bool openLid(const SceneObject& lid);
    bool reachEngine();
    bool useItemOn(const SceneObject& target);
    bool isShowing(std::string_view button) const;

    Pilot& pilot_;
    const scenes::CarParts& car_;
};

}  // namespace driving
