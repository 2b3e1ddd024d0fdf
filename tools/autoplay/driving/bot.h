#pragma once

#include "driving/lookout.h"

namespace driving {

/// A pilot who knows the house: he finds his way to things, and works them. Each call returns false if he had to give
/// up, and may be tried again.
class Bot {
public:
    Bot(Pilot& steering, const scenes::GameParts& house);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    Pilot& pilot;
    const scenes::GameParts& parts;
    Lookout lookout;

    /// From now on he breaks off whatever he is doing when she comes too near, and the pilot throws Alarm. Whoever
    /// catches it calls `keepClear`.
    void beWary();
    /// Gets away from her: to a hiding place that she would not see him enter, or else as far from her as he can,
    /// and stays there until she has gone. Returns once he thinks it safe to carry on, or has no controls.
    void keepClear();
    /// His stick is gone and a trap has him by the leg.
    bool isTrapped() const;
    /// Out of a bear trap that holds him, if one does: he looks down at it and prises it open.
    bool freeFromTrap();
    /// When she is after him, close and in his view, with the crossbow, the shotgun or the pepper spray in his hand
    /// and ready: he turns to her face and lets fly. Whether he did.
    bool fightBack();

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
    /// Somewhere in the house, to be picked up.
    bool isLyingAbout(player::Item item) const { return lying(item) != nullptr; }
    /// The weapon in his hand, from what lies about for it.
    bool load(player::Item weapon);
    bool isLoaded(player::Item weapon) const;
    /// With its key in his hand, and all that comes before it done.
    bool work(scenes::puzzle::Lock lock);

private:
    /// Near enough that she might see him before long, or after him.
    bool isInDanger() const;
    /// She is at his heels, and the refuge that he is making for will not do.
    bool isCornered() const;
    /// How near she may come along the floor before he gives way, by how far she sees on this difficulty.
    float wariness() const;
    /// Neither after him nor anywhere near for a while.
    bool isQuiet() const;
    float herWalkTo(Vec3 place) const;
    /// The least by which he keeps ahead of her along `walk`, in her strides, when she runs `herShare` of his pace.
    float leadAlong(const std::vector<Vec3>& walk, float herShare) const;
    int shutDoorsAlong(const std::vector<Vec3>& walk) const;
    /// Whether the first stride of `walk` takes him away from where she is.
    bool setsOffAway(const std::vector<Vec3>& walk) const;

    struct Refuge {
        Vec3 spot;
        const scenes::HidingPlace* hidingPlace;  ///< none for a room far from her, or a crawl space
        bool outOfReach = false;                 ///< a crawl space
    };
    std::optional<Refuge> chooseRefuge(std::span<const Vec3> tried) const;
    /// At its come-out spot: in, then out again once she is gone.
    void hideIn(const scenes::HidingPlace& place);
    void waitUntilQuiet(float atMost);

    /// Where the first of that kind lies that can be picked up, if anywhere.
    SceneObject* lying(player::Item item) const;
    /// Behind the cell's bars, with the door locked on him.
    bool isShutIn() const;
    /// Both bolts, from inside, and waits for the door to fall.
    bool drawBolts();

    bool drawingBolts_ = false;
    bool wary_ = false, evading_ = false;
    float plannedAt_ = 0;  ///< when he last chose where to run
};

inline constexpr std::string_view pickUpButton = "PickUpButton", useButton = "UseButton",
                                  placePlankButton = "PlacePlankButton", trapButton = "BeartrapButton";

}  // namespace driving
