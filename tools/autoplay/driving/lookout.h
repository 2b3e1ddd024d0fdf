#pragma once

#include "driving/pilot.h"
#include "scenes/game_scene.h"

namespace driving {

/// What a player knows of Vorma: where he last saw or heard her, and whether she is after him. It learns only what
/// he could: her figure when she is in his view with nothing between, her steps, breath and voice when they carry to
/// his ears, and the cry with which she starts a hunt and the laugh with which she gives one up.
class Lookout {
public:
    Lookout(Application& app, const scenes::GameParts& parts) : app_(app), parts_(parts) {}

    /// Once a frame, hiding or not.
    void update();
    /// Each morning after a capture: she is not where she was, nor after him.
    void forget() {
        lastKnown_.reset();
        laughedAt_ = criedAt_;
    }

    /// Where she was last seen or heard, if ever.
    std::optional<Vec3> lastKnown() const { return lastKnown_; }
    /// Since then.
    float secondsSinceKnown() const;
    /// In this frame.
    bool seesHer() const { return seesHer_; }
    /// She cried out on seeing him, and has neither laughed since nor been perceived for a good while.
    bool isHunted() const;
    float secondsSinceCry() const;

    /// The bear traps that he has seen lying, set or sprung, while they last.
    std::vector<Vec3> trapsSeen() const;

    /// Along the floor, as she would walk it.
    float walkBetween(Vec3 from, Vec3 to) const;

private:
    bool isHers(const SceneObject& object) const;
    void listen(Vec3 ear);
    void look(const Pose& eye);
    void lookForTraps(Vec3 eye);
    bool isInSight(Vec3 eye, Vec3 point, const SceneObject* except) const;
    float now() const;

    Application& app_;
    const scenes::GameParts& parts_;
    std::optional<Vec3> lastKnown_;
    float knownAt_ = 0, criedAt_ = -1000, laughedAt_ = -1000;
    std::uint64_t lastVoice_ = 0;
    bool seesHer_ = false;
    std::vector<Ref<SceneObject>> traps_;
};

}  // namespace driving
