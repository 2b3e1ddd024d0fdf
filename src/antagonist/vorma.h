#pragma once

#include <array>

#include "common/script.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"

namespace antagonist {

/// Vorma's brain, on "VormaParent". Its fields are the record through which the rest of the game steers her and reads
/// her state: a write takes effect in her next physics step. The day cycle enables it each morning.
///
/// The step is a list of blocks (brain/step.cpp), each of which sees what the earlier ones left and may overrule them.
class EnemyAIVorma : public ScriptComponent {
public:
    static constexpr int waypointCount = 16;

    // Her rig.
    Ref<SceneObject> vormaEye;           ///< carries EnemyEye; her reach is measured from here
    Ref<SceneObject> animationHolder;    ///< carries her clips and VormaFootstep
    Ref<SceneObject> vormaSounds;        ///< carries VormaSounds
    Ref<SceneObject> vormaDisaper;       ///< her body, off while a ragdoll or a statue stands in for it
    Ref<SceneObject> vormaEyeColor;      ///< the eyes, whose colour shows her rage
    Ref<SceneObject> vormaLock;          ///< the mark over her head while she is blind
    Ref<SceneObject> vormaCloseTrigger;  ///< the sensor that ends her blindness early
    Ref<SceneObject> doorRay;            ///< she feels for doors along its forward axis
    Ref<SceneObject> checkGround;        ///< and for the ground straight below this
    Ref<SceneObject> bearTrapSP;         ///< where she sets a trap down
    float speed = 0;                     ///< radians a second at which she turns to face the player

    // The rest of the game.
    Ref<SceneObject> gameController;
    Ref<SceneObject> Player;
    Ref<SceneObject> playerSounds;                            ///< the sound bank
    Ref<SceneObject> playerHukaKnapp, playerHukaKnappParent;  ///< the crouch button and its group
    Ref<SceneObject> teddyMusicHolder, VormaHuntMusicHolder;
    Ref<SceneObject> optionButton, allBedButtons;  ///< hidden once she has found the player's hiding place
    OptionalRef<SceneObject> Spider;

    // Found as she starts.
    OptionalRef<SceneObject> player;     ///< whom she chases
    OptionalRef<SceneObject> playerPos;  ///< his camera: what she measures to, faces and strikes
    OptionalRef<NavAgent> navComponent;
    std::array<OptionalRef<SceneObject>, waypointCount> nav;  ///< "Nav1" to "Nav16"
    float vormasVarSpeed = 0, vormasAnimSpeed = 0;            ///< of the agent and of "Walk" when she runs

    // Where she is going.
    OptionalRef<SceneObject> target;  ///< a waypoint, a noise marker, the player or a hiding place
    float number = 0;                 ///< 1 to 32: two draws stand for each waypoint
    float distanceWaypoint = 0;       ///< from her feet to `target`
    bool waypointStart = true;        ///< on her way
    bool waypointStop = false;        ///< arrived, and waiting
    float timer = 0;                  ///< seconds waited there
    float safeTimer = 0;              ///< seconds since anything happened; in the end she tries another waypoint
    bool stopWalk = false;            ///< the clip for this stop has been chosen
    float stoodShort = 0;             ///< seconds that she has stood still short of `target`

    // Hearing and searching. Noise makers go through noise.h.
    bool vormaHearObject = false;   ///< she heard something and runs to its marker
    bool vormaHearPlayer = false;   ///< a second channel, with markers of its own
    bool resetSafeTimer = false;    ///< `safeTimer` has been reset for this noise
    bool startTimerSearch = false;  ///< a search is being timed
    bool VormaSearching = false;    ///< she stands and looks around
    float timerSearch = 0;
    bool droppingBeartrap = false;
    MayBeUnset<ObjectTemplate> bearTrap, bearTrapOrganic;  ///< the second is for nightmares
    std::vector<Ref<SceneObject>> NPoints;                 ///< the noise objects that she last cleared away

    // The hunt.
    bool seePlayer = false;
    bool huntPlayer = false;  ///< the hunt music goes by this
    bool vormaIsFollow = false;
    bool seePlayerTimer = false;  ///< she follows without seeing, and `timerSee` runs
    float timerSee = 0;
    float distance = 0;            ///< from her eye to the player's
    bool playerNearVorma = false;  ///< he has brushed against her, and she turns to him
    bool VormaGonnaSmack = false;  ///< he is still that close
    bool playerStartCar = false;   ///< the engine runs: she hunts without sight

    // Doors and the ground.
    bool vormaSeeDoor = false, vormaSeeLockedDoor = false;
    bool stopSeeLockedDoor = false;  ///< she has given up on the locked door in front of her
    float seeClosedDoorTimer = 0;    ///< one count for all doors
    bool seeStairs = false;

    // The catch.
    float attackDistance = 0;
    bool playerCaughtLastTime = false;  ///< she strikes the player down; otherwise she only seizes him
    bool playerGetCaught = false;       ///< he is being caught, or is dead
    bool attackingPlayer = false;
    bool playerFallDeath = false;  ///< he died of a fall or a bite: she stands idle
    bool dontHitPlayer = false;    ///< something else is already killing him

    // Where the player is.
    bool playerHiding = false;  ///< in a hiding zone: she sees less far and does not feel him near
    bool playerInHole = false;  ///< in a crawl space: she neither sees nor catches him
    bool playerInPrison = false;
    bool prisondoorClosed = false;  ///< she has come to gloat at the cell
    bool playerHidingUnderBed = false, hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
    bool playerHidingInCoffin = false, hidingInCoffin4 = false;
    bool playerHidingInCoffinBackyard = false, hidingInCoffinBY = false;
    bool playerHidingInCar = false, hidingInCar = false;

    // Finding him there.
    float timerBed = 0;  ///< seconds she has stood at his hiding place
    bool vormaLookUnderBed = false;
    bool soundPlaying = false;  ///< one scream for each look under a bed
    bool vormaStandBesideCar = false;
    Ref<SceneObject> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;        ///< what she walks to and faces
    Ref<SceneObject> coffintargetTemp4, coffintargetTempBY, cartargetTemp;  ///< likewise
    Ref<SceneObject> bedCam1, bedCam2, bedCam3;                             ///< his views from under the beds
    Ref<SceneObject> soundHolder1, soundHolder2, soundHolder3;              ///< the beds' sounds
    Ref<SceneObject> coffinHead1, coffinHead2, carHead;                     ///< his views from inside
    Ref<SceneObject> PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;      ///< where she drags him to
    Ref<SceneObject> coffinLock, coffinLockBY;                              ///< the lids
    Ref<SceneObject> startCarButton, forwardButton, reverseButton;
    Ref<SceneObject> engineOnSound, engineOffSound, engineStartSound;
    Ref<SceneObject> ObjectHolder;  ///< comes on as she drags him from the car

    // Knock-outs. Other scripts set the flags, and her return clears them.
    bool hitByArrow = false, hitByGun = false, hitByCar = false, freeze = false, bastuKilled = false;
    bool ragdollSpawn = false;  ///< she has reacted to this knock-out
    MayBeUnset<ObjectTemplate> vormaRagdoll, vormaForceRagdoll, vormaFreezedoll;
    OptionalRef<SceneObject> vormaGoneNormalText1, vormaGoneEasyText1, vormaGoneHardText1, vormaGoneExtremeText1;
    OptionalRef<SceneObject> vormaGoneNormalShotText, vormaGoneEasyShotText, vormaGoneHardShotText,
        vormaGoneExtremeShotText;

    // Pepper.
    bool hitByPepper = false;       ///< blind
    bool hitByPepperStart = false;  ///< reeling, which counts as knocked out
    bool vormaPepperReact = false;  ///< the reeling has been played
    float blindTimer = 30;          ///< seconds left

    // The sauna.
    bool vormaInBastu = false;
    bool bastuswitchOn = false;  ///< the heater
    bool bastuBomNere = false;   ///< the bar is down
    float bastuTimer = 0;        ///< seconds of heat that she can still bear
    float bastuDoorTimer = 0;    ///< seconds until the barred door counts as locked
    bool bastuTimeOff = false;   ///< it does
    bool StartbastuSafeTimer = false;
    float bastuSafeTimer = 0;  ///< seconds towards her breaking out
    OptionalRef<SceneObject> bastuDoor;
    OptionalRef<NavObstacle> bastuDoorCarv;

    // Rage.
    bool playerHaveTeddy = false;  ///< enraged: she hunts without sight
    bool spiderIsDead = false;     ///< the rage is over a killed creature, not the teddy
    bool vormaEyeColorTimerOn = false;
    float vormaEyeColorTimer = 0;  ///< seconds since the rage ended

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isKnockedOut() const {
        return hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart || freeze;
    }

    /// Heads for the waypoint that `number` stands for, at a walk.
    void newNav();
    /// After a night: she follows no one, waits as at a waypoint, and then makes for one of her own drawing.
    void setOutAfresh();
    /// A while later, has the fallen furniture put back.
    TimedRoutine cleaning();
    TimedRoutine dropBearTrap();

    void followPlayer();
    void facePlayer();
    /// At close range: faces the player, or forgets that he was near.
    void VormaDecisions();

    /// Turns at once to the place where he hides.
    void facePlayerBed();
    TimedRoutine Playercaught();

    /// Also her death in the sauna.
    TimedRoutine vormaHitByArrow();
    TimedRoutine vormaFreeze();
    void vormaHitByCar();
    void vormaHitByGun();
    void vormaHitByPepper();
    void pepperAnimDone();

private:
    // step.cpp
    void takeBearings();
    /// The stored difficulty.
    Difficulty difficulty() const;
    ClipAnimation& clips() const { return animationHolder->get<ClipAnimation>(); }
    bool isMoving() const { return navComponent->velocity() != Vec3(0); }
    bool isAtDoor() const { return vormaSeeDoor || vormaSeeLockedDoor; }
    /// Neither looking under a bed nor knocked out.
    bool isUpAndAbout() const { return !vormaLookUnderBed && !isKnockedOut(); }
    void halt() { navComponent->speed = 0; }
    void showWalkOrIdle();
    void turnToward(Vec3 point, float radians = pi);

    // patrol.cpp
    void drawWaypoint();
    void targetDrawnWaypoint();
    void goElsewhere();
    void countPatience();
    void showGait();
    void approachTarget();
    /// She has stood for a while where the way that leads nearest to her target ends, short of it: under a noise from
    /// a crawl space, say.
    bool cannotComeNearer();
    void waitAtTarget();
    void beginSearch();
    void search();
    void endSearch();
    void laugh();
    void listen();
    void runToMarker(std::string_view name);
    void stopListening() { vormaHearObject = vormaHearPlayer = false; }

    // chase.cpp
    void startHunt();
    void keepTrack();
    void setHuntMusic(bool on);
    void turnToNearPlayer();

    // doors.cpp
    void feelForDoors();
    void meetDoorAhead();
    /// Her way runs through a shut leaf as if it were open: her body stops at it while she waits for it to open.
    void standAgainst(SceneObject& leaf);
    /// The leaf that stopped her is still on its way open or shut, and she has not been moved meanwhile.
    bool isAgainstSwingingLeaf();
    /// What is "Untagged" she passes, unless it is a leaf on the move.
    void meetUntagged(SceneObject& thing);
    void forgetDoors();
    void stopForDoor();
    void resume();
    void openClosedDoor(SceneObject& door, std::string_view openClip);
    void openAfterPause(SceneObject& door, std::string_view openClip);
    void tryWardrobe(SceneObject& door);
    void tryLockedDoor(SceneObject& door, bool hasKey);
    void trySaunaDoor();
    void giveUpOnDoor();
    void feelGround();

    // catch.cpp
    bool playerHidesInCoffinOrCar() const {
        return playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    }
    void tryToCatch();
    void checkHidingPlaces();
    void checkBed();
    void lookUnderBed();
    void checkCoffinOrCar(bool car);
    void closeInOnHider();
    void targetSeenHider();
    void seizePlayer();
    void dragPlayerOut();
    void strike();
    void silenceCar();

    // knock_outs.cpp
    void showRage();
    void reactToKnockOut();
    void leaveBody(const ObjectTemplate& body, bool shot);
    void endureSauna();
    void sitOutColdSauna();
    void lockSaunaDoor();
    void endureBlindness();
    void setBlind(bool blind);
    void recoverFromPepper();

    bool leafWithinReach_ = false;          ///< the door that her ray meets this step touches her body
    bool heldByLeaf_ = false;               ///< a leaf stops her agent
    OptionalRef<SceneObject> leafAgainst_;  ///< the leaf that she stands against, until it has swung aside
    Vec3 standingAt_{0};                    ///< where she stood when it stopped her
};

}  // namespace antagonist
