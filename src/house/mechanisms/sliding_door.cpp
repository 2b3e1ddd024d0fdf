/*
 * Slides a door along the world's x between two ends, driven by plates in the floor. The plates
 * share a count kept on the door and set its pressed flag from it; the door reads that flag each
 * frame, moves one step and notes which end it has reached. A plate starts the sound when the flag
 * changes, and the door stops it on arrival.
 */
#include "house/mechanisms/sliding_door.h"

#include "house/doors/boarded_door.h"

namespace house {

void doorSlide::onStart() {
    Vec3 at = self().position();
    at.x = shutX;
    self().setPosition(at);
}

void doorSlide::onFrame() {
    Vec3 at = self().position();
    const float step = unitsPerSecond * frameTime();
    // Kept between its ends, so that it never runs into the wall beyond them.
    if (plattaTryck && !maxH) at.x = std::max(openX, at.x - step);
    if (!plattaTryck && !maxV) at.x = std::min(shutX, at.x + step);
    self().setPosition(at);

    const bool between = openX < at.x && at.x < shutX;
    if (at.x <= openX) {
        maxH = true;
        StopSound();
    } else if (between) {
        stopsound = maxH = false;
    }
    if (at.x >= shutX) {
        maxV = true;
        StopSound();
    } else if (between) {
        stopsound = maxV = false;
    }
}

void doorSlide::StartSound() {
    get<AudioPlayer>().play();
    startsound = true;
}

void doorSlide::StopSound() {
    // onFrame calls this in every frame spent at an end; the flag lets one call through until the
    // door has moved between the ends again.
    if (stopsound) return;
    get<AudioPlayer>().stop();
    stopsound = true;
}

void tryckplatta::onFrame() {
    // Set anew each frame, because stepping off another plate may clear it.
    if (ironKlumpOnPlace) slideDoor->get<doorSlide>().plattaTryck = true;
}

void tryckplatta::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || ironKlumpOnPlace) return;
    press(true);
    get<AudioPlayer>().playOneShot(tryckplattaLjud);
}

void tryckplatta::onTriggerExit(Collider& other) {
    if (isPlayer(other) && !ironKlumpOnPlace) press(false);
}

void tryckplatta::press(bool down) {
    auto& door = slideDoor->get<doorSlide>();
    // Onto one plate, onto the second, off the first counts 1, 2, 1, so the door stays pressed.
    // The lower limit of 0 absorbs an exit whose entry was not counted.
    door.platesDown = std::max(door.platesDown + (down ? 1 : -1), 0);
    standOnPlatta->get<haveObjects>().playerStandOnPlatta = door.platesDown > 0;
    // From one plate onto the other: it goes on as it was.
    const bool pressed = door.platesDown > 0;
    if (door.plattaTryck == pressed) return;
    door.plattaTryck = pressed;
    soundHolder->get<doorSlide>().StartSound();
}

}  // namespace house
