/*
 * Switches on one randomly drawn spot out of three or four and stores its number.
 */
#include "house/props/random_places.h"

namespace house {
namespace {

int showOne(Random& dice, std::initializer_list<SceneObject*> places) {
    const int drawn = dice.range(0, int(places.size()));
    // The other spots are not touched, so they must start switched off. An index of 0 is reported
    // as 1.
    places.begin()[drawn]->setActive(true);
    return drawn + 1;
}

}  // namespace

void RandomDunkPlace::onStart() {
    number = showOne(random(), {&*dunkPlace1, &*dunkPlace2, &*dunkPlace3, &*dunkPlace4});
}

void RandomKeyPlace::onStart() {
    number = showOne(random(), {&*keyPlace1, &*keyPlace2, &*keyPlace3});
}

void RandomKofotPlace::onStart() {
    number = showOne(random(), {&*kofotPlace1, &*kofotPlace2, &*kofotPlace3});
}

}  // namespace house
