#pragma once

#include "common/script.h"

namespace platform {
class StateAnimator;
}

namespace antagonist {

/// The spider of the loft. It is a set of flags that its zones, the meat, the shotgun, the hatch and Vorma's catch
/// write, and a frame step that walks it straight along its own forward axis while it turns toward where it is going.
///
/// It waits in its nest. Walking into its loft sends it after him; leaving again makes it give up, wait a while at the
/// back-off point and go home. Meat on its plate draws it to eat for `mealSeconds`. Its bite ends his day, a shot
/// kills it, and the hatch over its nest can shut it in.
class spiderControll : public ScriptComponent {
public:
    static constexpr float mealSeconds = 10;
    static constexpr float backoffSeconds = 7;
    static constexpr float foodSpeed = 10;  ///< units a second, straight at the plate

    Ref<SceneObject> gameController;  ///< carries playerInBeartrap and vormaRestart
    bool playerCaught = false;        ///< Vorma got him first: it stands until the day is over
    bool spiderDead = false;
    Ref<SceneObject> spiderParent;          ///< what the resets move
    Ref<SceneObject> spiderStartPosition;   ///< where the resets put it
    Ref<SceneObject> spiderPlayerPosition;  ///< where it is shown a second after a bite
    bool huntPlayer = false;                ///< it is out for him
    bool foodTime = false;                  ///< meat has been laid on its plate and it goes for it
    float spiderDeadTimer = 8;              ///< seconds from its death until it is gone
    float spiderEatTimer = 0;               ///< seconds spent eating; never reset, as there is one meal a run
    float beforeBackToNestTimer = 0;        ///< seconds waited at the back-off point
    bool spiderStartEat = false;
    bool SpiderBitePlayer = false;  ///< it is biting him
    Ref<SceneObject> PlayerPos;     ///< what it hunts
    OptionalRef<SceneObject> Player;
    Ref<SceneObject> Vorma;  ///< carries EnemyAIVorma
    Ref<SceneObject> FoodPlate;
    float spiderSpeed = 0;  ///< units a second
    Ref<StateAnimator> spider2AnimHolder;
    Ref<SceneObject> foodCollider;    ///< on while it walks to the plate, the back-off point or the nest
    Ref<SceneObject> playerCollider;  ///< on while it hunts
    float damping = 0;                ///< turning: the share of the turn that it makes in a second
    bool soundSeePlayed = false, soundAttackPlayed = false;
    bool spiderResetNow = false;   ///< it gives up, and walks to the back-off point
    bool spiderRunToNest = false;  ///< it walks home
    bool spiderBackoff = false;    ///< it waits at the back-off point
    bool spiderInNest = true;
    Ref<SceneObject> soundEffectHolder;      ///< carries spiderSoundEffects
    Ref<SceneObject> playerHukaKnapp;        ///< carries playerCrawl
    Ref<SceneObject> playerHukaKnappParent;  ///< hidden at a bite
    Ref<SceneObject> inactivateSpider;
    Ref<SceneObject> inactivateSpiderTrigger;  ///< a zone, back on when it is put back in its nest
    Ref<SceneObject> spiderTrigger2;           ///< a zone that comes on when a meal ends
    Ref<SceneObject> meatOnPlate;
    Ref<SceneObject> leavetrigger;  ///< the zone by the door
    Ref<SceneObject> spiderNestPosition;
    Ref<SceneObject> spiderNotHuntPosition;  ///< the back-off point
    /// Where its middle may go, across the floor; empty: anywhere. It walks straight at whatever it goes for, through
    /// anything, so one who is hunted from beyond its walls finds it held at them rather than coming through.
    Bounds walkArea;

    void onFrame() override;

    void running();
    void idle();
    /// Bound to the strike in its "attack" clip.
    void attack();
    /// The bite: his day is over.
    void playerDead();
    /// She has got to him first.
    void vormaCaughtPlayer();
    /// The day is over: back to its start spot.
    void vormaCaughtPlayerReset();
    /// It is shot.
    void spiderIsDead();

private:
    void play(std::string_view state);
    /// One frame of a walk toward `target` at its own speed, turning as it goes.
    void walkToward(const SceneObject& target, bool towardPlayer);
    void colliders(bool toward, bool onPlayer);
    /// Along its own forward axis, as far as `walkArea` lets it.
    void stepForward(float distance);
    void walk();
    void deathCountdown();
    void meal();
    void backoffWait();
    /// Back in the nest with nothing owed: after a bite, or when she has caught him.
    void settleInNest();
    TimedRoutine spiderToStartPos();
};

/// The spider's voice, played where its holder stands.
class spiderSoundEffects : public ScriptComponent {
public:
    SoundClip spiderSee, SpiderAttack, SpiderDie;

    void spiderSeePlayer() { play(spiderSee); }
    void spiderAttackPlayer() { play(SpiderAttack); }
    void spiderDie() { play(SpiderDie); }

private:
    void play(const SoundClip& clip) const;
};

}  // namespace antagonist
