#pragma once

#include "scenes/antagonist/noises.h"
#include "scenes/antagonist/vorma_rig.h"
#include "support/stage.h"

/// Vorma and the player on a bare floor. One wall divides it, along x, with the dining room's door in it. She starts
/// north of the wall, facing north, with all her waypoints far ahead; he is out of her sight, south of it.
class Arena : public Stage {
public:
    static constexpr Vec3 doorway{20.5f, 0, 14.25f};
    static constexpr Vec3 herStart = doorway + Vec3(0, 0, 10), hideout = doorway + Vec3(-25, 0, -25);

    explicit Arena(common::Difficulty difficulty = common::Difficulty::normal);

    antagonist::EnemyAIVorma& brain() const { return *vorma.brain; }
    NavAgent& agent() const { return vorma.root->get<NavAgent>(); }
    ClipAnimation& clips() const { return vorma.bones->get<ClipAnimation>(); }
    Vec3 herPlace() const { return vorma.root->position(); }

    void putPlayer(Vec3 floor);
    /// What a falling prop does.
    antagonist::PlacedMarker makeNoise(Vec3 where,
                                       antagonist::MarkerPlacement placement = antagonist::MarkerPlacement::plain);
    int count(std::string_view name);
    /// The seconds until `condition` holds; `atMost` if it does not by then.
    float timeUntil(const std::function<bool()>& condition, float atMost = 100);

    scenes::HudParts hud;
    scenes::PlayerParts player;
    scenes::VormaParts vorma;
    scenes::NoiseParts noises;
    Ref<SceneObject> gameController, door;

private:
    void build(Scene& scene);
};
