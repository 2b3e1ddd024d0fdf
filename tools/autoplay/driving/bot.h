#pragma once

#include "driving/pilot.h"
#include "scenes/game_scene.h"

namespace driving {

/// A pilot who knows the house: he finds his way to things, and works them. Each call returns false if he had to give
/// up, and may be tried again.
class Bot {
public:
    Bot(Pilot& steering, const scenes::GameParts& house) : pilot(steering), parts(house) {}

    Pilot& pilot;
    const scenes::GameParts& parts;

    Scene& scene() const { return parts.gameController->scene(); }
    bool holds(player::Item item) const;
    /// False from a capture until he is on his feet the next morning.
    bool hasControls() const;

    bool goTo(Vec3 floor);
    /// Goes to where `target` is in reach, opening what it is shut in, and holds `button` for that long while he looks
    /// at it.
    bool touch(SceneObject& target, std::string_view button, float seconds = 0);
    /// From wherever it lies now. What guards it must have been undone.
    bool fetch(player::Item item);
    /// The weapon in his hand, from what lies about for it.
    bool load(player::Item weapon);
    bool isLoaded(player::Item weapon) const;
    /// With its key in his hand, and all that comes before it done.
    bool work(scenes::puzzle::Lock lock);

private:
    /// Where the first of that kind lies that can be picked up, if anywhere.
    SceneObject* lying(player::Item item) const;
    /// Behind the cell's bars, with the door locked on him.
    bool isShutIn() const;
    /// Both bolts, from inside, and waits for the door to fall.
    bool drawBolts();

    bool drawingBolts_ = false;
};

inline constexpr std::string_view pickUpButton = "PickUpButton", useButton = "UseButton",
                                  placePlankButton = "PlacePlankButton";

}  // namespace driving
