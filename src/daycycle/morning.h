#pragma once

#include <array>
#include <vector>

#include "common/script.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_texture.h"

namespace daycycle {

/// The three ways of waking, on the bed rig.
namespace wakeUp {
inline constexpr std::string_view dazed = "PlayerInBed", startled = "PlayerInBed2", hurt = "PlayerInBed3";
}

/// The sound that goes with each day's caption.
class SoundEffectsPlayerInBed : public ScriptComponent {
public:
    SoundClip startText;

    void startTextSound();
};

/// On "GameController": sets the house up for the stored settings (run_setup.cpp), counts the days and plays each
/// morning (morning.cpp). At load the screen is black, the player off and her brain disabled.
class startNewDay : public ScriptComponent {
public:
    static constexpr int layoutCount = 5;

    float daysCounter = 0;
    Ref<SceneObject> gameController;  ///< carries playerDead

    // The captions, each a picture and the object that holds it.
    float fadeTextSpeed = 1;  ///< fades a second; must be positive
    Ref<Image> blackScreenTexture;
    Ref<Image> day1, day2, day3, day4, day5, day5LastDay, day6;
    Ref<SceneObject> day1Text, day2Text, day3Text, day4Text, day5Text, day5LastDayText, day6Text;
    Ref<SceneObject> haveToLeaveText;  ///< the second day's notice, which hides itself

    // Waking.
    Ref<SceneObject> playerInBed, animationHolder;  ///< the bed rig, and what carries its clips
    Ref<SceneObject> bloodOnBed, bloodscreenDay4;
    Ref<SceneObject> soundHolder;      ///< carries SoundEffectsPlayerInBed
    Ref<SceneObject> soundHolder2;     ///< the ambience that he wakes to
    Ref<SceneObject> kliverUrBedLjud;  ///< the sound of getting up, which plays when it is switched on
    Ref<SceneObject> musicHolder, musicHolderNightmare;

    // What each morning hands back.
    Ref<SceneObject> Player;
    Ref<SceneObject> playerCam, clipPlaneHolder;  ///< carry the footsteps and the camera
    Ref<SceneObject> joystick, crouchButton, optionButton, allBedButtons, mittPrick;
    Ref<ScreenTexture> joystickTexture, joystickRingTexture;
    Ref<SceneObject> Vorma, VormaEye, VormaEyeColor;
    Ref<SceneObject> doorRoom2;  ///< locked on the third day

    // What the settings choose.
    Ref<SceneObject> KnarrandeGolv, KnarrandeGolvExtreme;  ///< the creaking floors
    Ref<SceneObject> savedValue;                           ///< carries saveSensitivityData
    Ref<SceneObject> VormaMessage;                         ///< tells that she is away, in practice
    Ref<SceneObject> bloodHanging;
    Ref<SceneObject> rats;                                      ///< the nightmare's rats, off otherwise
    std::array<std::vector<Ref<SceneObject>>, layoutCount> OP;  ///< the objects of each item layout, all off
    float RandomNR = 0;                                         ///< the layout drawn in the very first run

    // The painting, which buys a sixth day. Hard and extreme hang no painting and lay no pieces.
    Ref<SceneObject> tavla;                         ///< its frame, off
    std::array<Ref<SceneObject>, 3> tavelBitPlace;  ///< the three ways its pieces can lie, all off
    float RandomNRTavelbitar = 0;                   ///< which was drawn, from 1
    bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;  ///< that piece is in the frame
    bool allaTavelbitarOnPlace = false;
    Ref<SceneObject> playerGetExtraDay;  ///< carries a VormaGoneText

    // The teddy, which goes home overnight until it has called up the second woman.
    ObjectTemplate Teddy;
    Ref<SceneObject> TeddyPos;
    bool merovelAppeard = false;

    void onStart() override;
    void onFrame() override;

    /// Counts the day, and plays its morning or else a game over. Expects a black screen, the player off at his start
    /// spot, the bed rig on, the controls hidden and her brain disabled.
    TimedRoutine newDay();

    /// Each takes 1 / fadeTextSpeed seconds, whatever its last argument, and stops a frame short of `to`.
    TimedRoutine FadeText1(float from, float to, float) { return fadeCaption(day1, from, to); }
    TimedRoutine FadeText2(float from, float to, float) { return fadeCaption(day2, from, to); }
    TimedRoutine FadeText3(float from, float to, float) { return fadeCaption(day3, from, to); }
    TimedRoutine FadeText4(float from, float to, float) { return fadeCaption(day4, from, to); }
    TimedRoutine FadeText5(float from, float to, float) { return fadeCaption(day5, from, to); }
    TimedRoutine FadeText5LD(float from, float to, float) { return fadeCaption(day5LastDay, from, to); }
    TimedRoutine FadeText6(float from, float to, float) { return fadeCaption(day6, from, to); }
    TimedRoutine FadeJoy(float from, float to, float);

private:
    struct Caption;
    struct Morning;

    // run_setup.cpp
    void setUpRun();
    void placeDifficultyProps();
    void layOutItems();
    void setMood();

    // morning.cpp
    bool paintingIsWhole() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }
    TimedRoutine firstMorning();
    TimedRoutine nextMorning(Morning morning);
    TimedRoutine showCaption(Caption caption);
    TimedRoutine hideCaption(Caption caption);
    TimedRoutine putTeddyBack();
    TimedRoutine getUp(std::string_view clip);
    TimedRoutine fade(std::function<void(float)> setLevel, float from, float to);
    TimedRoutine fadeCaption(Ref<Image> picture, float from, float to);
    void limp(bool badly);
    void handBack();
    void resetVorma();
    void startGameOver();
};

}  // namespace daycycle
