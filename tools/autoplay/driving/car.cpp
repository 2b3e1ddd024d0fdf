/*
 * Works the car through a pilot who walks, looks and presses buttons, and judges by the scene
 * whether a step took: by tags, by parts that appear or vanish, and by the buttons on offer. A
 * step breaks off at the first action that fails. Screws need the head fitted first, and driving
 * needs him seated with the engine started.
 */
#include "driving/car.h"

#include "platform/physics/collider.h"

namespace driving {
namespace {

constexpr Vec3 atNose{0.1f, 0, 4.6f}, atTail{0, 0, -4.6f}, atFiller{2.6f, 0, -2.85f}, atLooseDoor{2.4f, 0, -0.7f};

Vec3 middleOf(const SceneObject& target) {
    return target.get<Collider>().bounds().centre();
}

}  // namespace

// The car's pose is read at each call, so the spots hold wherever it stands.
bool Mechanic::standAt(Vec3 spot) {
    return pilot_.walkTo(car_.car->pose().apply(spot));
}

bool Mechanic::isShowing(std::string_view button) const {
    return bool(car_.car->scene().findByName(button));
}

// A lid that is already open is left alone, so the steps may be repeated.
bool Mechanic::openLid(const SceneObject& lid) {
    const auto isOpen = [&] { return lid.tag().ends_with("Open"); };
    return isOpen() || (pilot_.use(middleOf(lid)) && pilot_.waitUntil(isOpen, 2));
}

bool Mechanic::reachEngine() {
    return standAt(atNose) && (!car_.bonnet || openLid(*car_.bonnet));
}

// True means only that the button was pressed; after the short wait the callers look for the
// effect themselves.
bool Mechanic::useItemOn(const SceneObject& target) {
    if (!pilot_.lookAt(middleOf(target)) || !pilot_.press("PickUpButton")) return false;
    pilot_.wait(0.2f);
    return true;
}

bool Mechanic::fitBattery() {
    return reachEngine() && useItemOn(*car_.batteryPlace) && car_.fittedBattery->isOn();
}

bool Mechanic::fitCylinderHead() {
    return reachEngine() && useItemOn(*car_.headPlace) && car_.fittedHead->isOn();
}

bool Mechanic::fitSparkPlug() {
    return reachEngine() && useItemOn(*car_.plugPlace) && car_.fittedPlug->isOn();
}

bool Mechanic::tightenScrews() {
    if (!car_.fittedHead->isOn() || !reachEngine()) return false;
    // The nearest first: it may hide the one behind it.
    for (std::size_t left = car_.fittedHead->children().size(); left > 0; --left) {
        if (!useItemOn(*car_.fittedHead->children().back())) return false;
    }
    // The loop tries as often as there were screws at the start, so one that stays put ends up
    // here as a failure instead of keeping him at it for good.
    return car_.fittedHead->children().empty();
}

bool Mechanic::fillTank() {
    if (!standAt(atFiller) || !pilot_.lookAt(car_.filler->position())) return false;
    // The filler goes from the scene when the filling is done, and that ends the loop.
    while (car_.filler) {
        if (!pilot_.hold("FillFuelButton", 2)) return false;
    }
    return true;
}

bool Mechanic::openPort() {
    if (!pilot_.walkTo(car_.shutterHandle->pose().apply({0, -1.5f, 2.2f}))) return false;
    // An untagged padlock counts as dealt with, so a second attempt goes straight to the handle.
    if (car_.padlock->tag() != untagged && !useItemOn(*car_.padlock)) return false;
    return pilot_.use(car_.shutterHandle->position()) && pilot_.waitUntil([&] { return !car_.shutterHandle; }, 1);
}

bool Mechanic::openBoot() {
    return standAt(atTail) && (!car_.bootLid || openLid(*car_.bootLid));
}

bool Mechanic::openGloveCompartment() {
    if (!standAt(atLooseDoor)) return false;
    // A door that is gone or has lost its tag needs no pulling. The lid is read likewise: once
    // untagged, it is open.
    if (car_.looseDoor && car_.looseDoor->tag() != untagged) {
        if (!pilot_.use(car_.looseDoor->position())) return false;
        pilot_.wait(2);
    }
    if (car_.gloveLid->tag() != untagged && !pilot_.use(middleOf(*car_.gloveLid))) return false;
    pilot_.wait(1);
    return car_.gloveLid->tag() == untagged;
}

bool Mechanic::getIn() {
    // The start button's appearance shows that he is seated, and its disappearance in
    // `startEngine` that the engine runs.
    return pilot_.walkTo(car_.doorstep->position()) && pilot_.press("CarButton") &&
           pilot_.waitUntil([&] { return isShowing("StartCarButton"); }, 0.5f);
}

bool Mechanic::startEngine() {
    return pilot_.press("StartCarButton") && pilot_.waitUntil([&] { return !isShowing("StartCarButton"); }, 0.5f);
}

bool Mechanic::drive() {
    const bool ahead = isShowing("ForwardButton");
    if (!pilot_.press(ahead ? "ForwardButton" : "ReverseButton")) return false;
    // A drive forward ends when reverse is offered, and the other way round, unless the wall gives
    // way first.
    return pilot_.waitUntil([&] { return car_.breach->isOn() || isShowing(ahead ? "ReverseButton" : "ForwardButton"); },
                            6);
}

bool Mechanic::driveAway() {
    if (!getIn() || !startEngine()) return false;
    constexpr int mostDrives = 6;
    // Drives alternate in direction, and the limit stops him if the wall holds after six.
    for (int drives = 0; drives < mostDrives && !car_.breach->isOn(); ++drives) {
        if (!drive()) return false;
    }
    return car_.breach->isOn();
}

}  // namespace driving
