#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace daycycle {

/// The films that end a lost run. Each begins on the black screen that the last day left, and ends in the menu.
class playerDead : public ScriptComponent {
public:
    Ref<Image> blackScreenTexture;
    Ref<SceneObject> gameOverText;
    Ref<Image> gameOverTexture;
    Ref<SceneObject> gameController, player, playerInBed, vorma;
    Ref<SceneObject> bloodscreenEnd, cellarDoor;
    Ref<SceneObject> musicHolder, musicHolderNM, BGnoiceHolder;

    // The cellar stairs.
    Ref<SceneObject> cam1, cam2;
    Ref<SceneObject> VormaEndPos;  ///< where she stands at the head of the stairs
    Ref<SceneObject> vormaOverPlayer, vormaOverPlayerAnim;
    Ref<SceneObject> soundHolder;
    bool endSceneRunning = false;  ///< she is acting in that film, and a knock-out leaves no body

    // The guillotine.
    Ref<SceneObject> endScene2, giljoAnimHolder, giljoSoundHolder, vormaAnimHolder;

    // The car. Each sound plays when its object comes on.
    Ref<SceneObject> PlayerendScene3, vormaInCar;
    Ref<SceneObject> Car, CarStartPos, Motorhuv, carSensors, carBumper;
    Ref<SceneObject> carEngineStart, carEngineSound, carReverseSound, carForwardSound, carCrashSound;
    Ref<SceneObject> vormaLaughSound;

    // The push, which has a script of its own.
    Ref<SceneObject> GameOverScene4;

    /// She knocks him down the cellar stairs, and comes after him.
    TimedRoutine startEndScene();
    /// He wakes under the guillotine.
    TimedRoutine startEndScene2();
    /// She runs him down with the car.
    TimedRoutine startEndScene3();
    /// She pushes him out of the broken gable.
    void startEndScene4();
    /// In practice there is no film, only the last words.
    TimedRoutine gameOverNoVorma();

private:
    void removeRagdoll() const;
    void stopMusic() const;
    void clearTheStage() const;
    void readyTheCar() const;
};

/// The film of the push. It runs from the moment its object comes on.
class GameOverScene4 : public ScriptComponent {
public:
    Ref<SceneObject> AdsController;
    Ref<SceneObject> Vorma;      ///< has her clips
    Ref<SceneObject> vindSound;  ///< the wind
    SoundClip smack, VormaSound, playerLand;
    Ref<Image> blackScreenTexture;
    Ref<SceneObject> gameOverText;
    Ref<Image> gameOverTexture;
    Ref<SceneObject> Beartrap, BeartrapNM;  ///< what he lands in, and the same in the nightmare

    void onStart() override { startRoutine(push()); }

private:
    TimedRoutine push();
    void sound(const SoundClip& clip) const;
};

}  // namespace daycycle
