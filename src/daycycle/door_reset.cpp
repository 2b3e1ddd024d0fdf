/*
 * Shuts the furniture by playing one closing clip on each object that slots() lists, in the order
 * of its table.
 */
#include "daycycle/door_reset.h"

#include "house/doors/motions.h"

namespace daycycle {

void resetDay::resetDays() {
    for (const auto& [object, clip] : slots()) {
        (*object)->get<ClipAnimation>().play(clip);
    }
}

std::vector<resetDay::Slot> resetDay::slots() {
    using namespace house::motions;
    // Each row is a run of neighbouring fields that share a motion: &loda[2] with 8 covers loda[2]
    // to loda[9]. A run must stay inside its array, and the runs of door add up to its size, 4 + 2
    // + 3 + 1 = 10.
    const struct {
        Ref<SceneObject>* first;
        std::size_t count;
        const house::Motion& motion;
    } runs[] = {
        {&door[0], 4, innerDoor},
        {&door[4], 2, smallDoor},
        {&door[6], 3, wardrobe},
        {&door[9], 1, smallDoor},
        {&loda[0], 2, loda1},
        {&loda[2], 8, loda2},
        {&loda[10], 2, loda1},
        {&kylDoor, 1, fridge},
        {&kitchenDoor[0], 4, kitchenDoor1},
        {&kitchenDoor[4], 2, kitchenDoor2},
        {&vitrinDoor[0], 1, diningGlassLeft},
        {&vitrinDoor[1], 1, diningGlassRight},
        {&vitrinDoor[2], 1, hallGlassLeft},
        {&vitrinDoor[3], 1, hallGlassRight},
    };
    std::vector<Slot> all;
    for (const auto& [first, count, motion] : runs) {
        // The slot points at the field itself, so it is valid only while this component lives.
        for (auto& object : std::span(first, count)) all.push_back({&object, motion.closeClip});
    }
    return all;
}

}  // namespace daycycle
