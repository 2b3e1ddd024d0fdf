#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace daycycle {

/// The camera's fall to the floor.
inline constexpr std::string_view deathClip = "PlayerDie";
inline constexpr float normalFieldOfView = 60;

/// On the player: the last moments of a day that ends badly. Whoever catches or kills him raises one flag; the sequence
/// then takes his controls and what he holds, and hands over to endDay.
class playerCaught : public ScriptComponent {
public:
    /// Of several that are raised at once the first counts.
    bool vormaTakePlayer = false, spiderBitePlayer = false, explodingPlayer = false;
    bool startFOV = false;      ///< the view narrows on her face
    bool stopFOV = false;       ///< it has
    bool soundPlaying = false;  ///< one scream for each capture

    Ref<SceneObject> vorma;
    Ref<SceneObject> vormaEye;  ///< the point on her that the view turns to
    OptionalRef<SceneObject> spiderPos;
    Ref<SceneObject> playerEye;  ///< what turns
    float speed = 0;             ///< radians a second

    Ref<SceneObject> player, footstepScriptHolder, dooropener, soundHolder, gameController;
    Ref<SceneObject> seeHolder;                     ///< carries PickUp
    Ref<SceneObject> playerHukaKnapp;               ///< carries playerCrawl
    Ref<SceneObject> MainCam;                       ///< carries the death clip
    OptionalRef<SceneObject> playerStop;            ///< "Main Camera"
    OptionalRef<ScriptComponent> playerStopscript;  ///< the look

    // The controls that he loses.
    Ref<SceneObject> joystick, swipe, duckaKnapp, optionButton;
    OptionalRef<Image> removeBar;
    OptionalRef<SceneObject> trapButton, trapBar;
    Ref<SceneObject> bedButton1, bedButton2, bedButton3, CoffinButton1, CoffinButton2, CarButton;

    void onStart() override;
    void onFrame() override;

    TimedRoutine faceVorma();
    TimedRoutine faceSpider();
    TimedRoutine playerExplode() { return fallingDead(); }
    /// The death after a long fall. The controller runs it.
    TimedRoutine fallingDead();

    /// Leaves nothing of this capture, or of one that came while the day was ending, for the next morning.
    void forgetCapture();

private:
    void forgetHidingPlaces();
    void startSequence();
    void zoom();
    TimedRoutine watch(Ref<SceneObject> target, float duration);
    void turnToward(Vec3 point);
    void stopWalking();
    void takeControls();
    void hideWaysIn();
    void dropItem();
    void scream();
    void collapse();
    void handOver();

    RunningRoutine sequence_;
};

}  // namespace daycycle
