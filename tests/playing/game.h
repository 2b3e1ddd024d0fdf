#pragma once

#include "driving/pilot.h"
#include "platform/assets/sound_data.h"
#include "player/items/item.h"
#include "scenes/game_scene.h"
#include "support/stage.h"

/// The real house, from the baked folder, and a pilot who plays it by touches.
class Game : public Stage {
public:
    /// `settings` are stored before the scene is opened; with none given it is practice, in which she stays away. The
    /// first morning is over, and the player has his controls.
    explicit Game(const std::vector<std::pair<std::string_view, int>>& settings = {{common::keys::difficulty,
                                                                                    int(common::Difficulty::practice)}},
                  std::uint64_t seed = 1);

    driving::Pilot pilot{*this};

    const scenes::GameParts& parts() const { return *parts_; }
    /// The room that the player is in; none while he is in a doorway, or outside the house.
    std::optional<scenes::RoomId> room();

    /// Puts him on that spot of floor, to spare a test the walk.
    void standAt(Vec3 floor);
    /// Puts her on that spot of floor as the day's end and her return do: off, moved and on again.
    void putVormaAt(Vec3 floor);

    /// From the room `from` through a crawl hole, crouching, to a step beyond it. He stands up again if there is room.
    [[nodiscard]] bool crawlThrough(scenes::Way hole, scenes::RoomId from);
    /// Walks to the window on that side, and climbs through.
    [[nodiscard]] bool climbWindowFrom(scenes::RoomId side);

    /// Puts an item in his hand as though he had picked it up. What he held is dropped.
    void give(player::Item item);

private:
    std::optional<scenes::GameParts> parts_;
};

/// How many copies of that sound are playing.
int timesSounding(Application& app, const SoundRecipe& sound);
