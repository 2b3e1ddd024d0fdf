#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace daycycle {

/// The film that follows the escape by the door: the second ending if the teddy was laid in its cradle, else the first.
class startEndScene : public ScriptComponent {
public:
    Ref<Image> blackScreen;
    bool fog = false;  ///< it is closing in
    Ref<SceneObject> vorma1;
    Ref<SceneObject> vorma1Anim;             ///< has "VormaMoveCamera"
    Ref<SceneObject> vorma2;                 ///< the whole cast of the second ending
    Ref<SceneObject> vorma2Gone;             ///< those of them who stay away in practice
    Ref<SceneObject> vorma3Home;             ///< in practice she comes home to an empty house
    Ref<SceneObject> VormaGoneTeddy, teddy;  ///< where the teddy is in practice, and otherwise
    Ref<SceneObject> cam1, cam2;
    Ref<SceneObject> vormaAnim;  ///< has "idle"
    Ref<SceneObject> soundEffects;
    Ref<SceneObject> merovelTexture;  ///< has her renderer
    float fadeSpeed = 1;
    bool merovelFade = false;
    Ref<SceneObject> theEndText1, theEndText2;  ///< the second is for practice

    void onStart() override;
    void onFrame() override;

    TimedRoutine startTheEnd1();
    TimedRoutine startTheEnd2();
    void readyToMainMenu();
    void InterstitialAdClosedEvent() { readyToMainMenu(); }

private:
    bool isPractice() const { return difficultyOf(settings()) == Difficulty::practice; }
    void showLastWords() const;
    TimedRoutine fadeAndLeave();
    void closeFog();
};

/// Keeps its object when another scene is loaded.
class gameOverScenes : public ScriptComponent {
public:
    void onCreate() override { scene().keepAcrossScenes(self()); }
};

/// Plays a camera's move at half speed.
class animationSpeed1 : public ScriptComponent {
public:
    Ref<SceneObject> CameraAnim;

    void onStart() override;
};

/// Lifts the fog, and has a last sound for a clip to call for.
class endSound : public ScriptComponent {
public:
    SoundClip playerEnd;

    void onStart() override;
    void startEndSound() const { app().audio().playAtPoint(playerEnd, self().position()); }
};

/// Starts its object's music when a clip calls for it.
class playEndMusic : public ScriptComponent {
public:
    void play() const { get<AudioPlayer>().play(); }
};

}  // namespace daycycle
