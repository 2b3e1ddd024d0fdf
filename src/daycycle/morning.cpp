/*
 * Runs the days as chains of timed routines. The start of the script sets up the run and plays the
 * first morning; after that newDay raises the counter and picks a morning or a game over. A
 * morning shows its caption, hides it, gets him up, fades the joystick in and hands back the
 * controls, and each step is awaited before the next begins. The caption and joystick fades share
 * fadeTextSpeed, so a step that changes it also sets the pace of later ones.
 */
#include "daycycle/morning.h"

#include "antagonist/gone_notice.h"
#include "antagonist/sight.h"
#include "antagonist/vorma.h"
#include "daycycle/game_over.h"
#include "daycycle/sound/ambience.h"
#include "platform/host/host.h"
#include "player/body/controller.h"
#include "player/body/footsteps.h"

namespace daycycle {
namespace {

constexpr float stickAlpha = 0.5f;
constexpr std::string_view droppedTeddy = "Teddy(Clone)";

}  // namespace

// Holds pointers to members, not objects, so that captions can stand in a constexpr table and be
// applied to this later.
struct startNewDay::Caption {
    TimedRoutine (startNewDay::*fade)(float, float, float);
    Ref<SceneObject> startNewDay::*holder;
};

struct startNewDay::Morning {
    Caption caption;
    std::string_view clip;
    bool bloody = false;
};

void SoundEffectsPlayerInBed::startTextSound() {
    auto& source = get<AudioPlayer>();
    source.clip = startText;
    source.play();
}

void startNewDay::onStart() {
    setUpRun();
    startRoutine(firstMorning());
}

void startNewDay::onFrame() {
    // The flag is also the latch: once it is set, the text is not raised again.
    if (allaTavelbitarOnPlace || !paintingIsWhole()) return;
    allaTavelbitarOnPlace = true;
    playerGetExtraDay->get<antagonist::VormaGoneText>().textOnOff = true;
}

TimedRoutine startNewDay::firstMorning() {
    const Caption caption{&startNewDay::FadeText1, &startNewDay::day1Text};
    co_await seconds(5);
    co_await startRoutine(showCaption(caption));
    co_await startRoutine(hideCaption(caption));
    // Waits for the caption to go, so the music does not start under it.
    setMood();
    co_await startRoutine(getUp(wakeUp::dazed));
    clipPlaneHolder->get<Camera>().farPlane = settings().get(keys::darkerFog) == 1 ? 18 : 35;
    co_await startRoutine(FadeJoy(0, stickAlpha, 1));
    handBack();
}

TimedRoutine startNewDay::newDay() {
    using Day = startNewDay;
    // Row 0 is day 2, hence the day - 2 below. Day 7 needs no row, because it is a game over in
    // any case.
    static constexpr Morning fromDay2[] = {
        {{&Day::FadeText2, &Day::day2Text}, wakeUp::startled},       {{&Day::FadeText3, &Day::day3Text}, wakeUp::hurt},
        {{&Day::FadeText4, &Day::day4Text}, wakeUp::startled, true}, {{&Day::FadeText5, &Day::day5Text}, wakeUp::dazed},
        {{&Day::FadeText6, &Day::day6Text}, wakeUp::startled, true},
    };
    app().host().advertising->showFullScreen();
    const int day = int(++daysCounter);
    if (day < 2 || day > 7) co_return;
    // The whole painting buys day 6 and moves the end to day 7; without it the run ends as day 6
    // begins.
    if (day == 7 || (day == 6 && !paintingIsWhole())) {
        startGameOver();
        co_return;
    }

    Morning morning = fromDay2[day - 2];
    const Difficulty difficulty = difficultyOf(settings());
    // The last-day caption has to agree with the day 6 test above. Only the caption is replaced,
    // in a copy of the row, so the waking clip stays the same.
    if (day == 5 && (difficulty == Difficulty::hard || difficulty == Difficulty::extreme || !paintingIsWhole())) {
        morning.caption = {&Day::FadeText5LD, &Day::day5LastDayText};
    }
    co_await startRoutine(nextMorning(morning));
}

TimedRoutine startNewDay::nextMorning(Morning morning) {
    const int day = int(daysCounter);
    // At 3 the caption comes up in a third of a second; hideCaption sets the speed back to 1.
    fadeTextSpeed = 3;
    co_await startRoutine(showCaption(morning.caption));
    // Replacing a dropped teddy takes half a second. On most days that keeps the caption up
    // longer, but on day 5 it falls after the caption has gone.
    if (day != 5) co_await startRoutine(putTeddyBack());
    co_await startRoutine(hideCaption(morning.caption));
    if (day == 5) co_await startRoutine(putTeddyBack());

    if (day == 3 && difficultyOf(settings()) != Difficulty::practice) doorRoom2->setTag("innerdoorLocked");
    if (morning.bloody) {
        bloodscreenDay4->setActive(true);
        bloodOnBed->setActive(true);
    }
    co_await startRoutine(getUp(morning.clip));
    if (day == 2) haveToLeaveText->setActive(true);
    if (day <= 3) limp(day == 3);

    co_await startRoutine(FadeJoy(0, stickAlpha, 1));
    handBack();
    allBedButtons->setActive(true);
    // No wait separates this from handBack, so her brain is enabled and reset within the same
    // step.
    resetVorma();
}

TimedRoutine startNewDay::showCaption(Caption caption) {
    soundHolder->get<SoundEffectsPlayerInBed>().startTextSound();
    co_await startRoutine((this->*caption.fade)(0, 1, 1));
    co_await seconds(2);
}

TimedRoutine startNewDay::hideCaption(Caption caption) {
    fadeTextSpeed = 1;
    soundHolder2->get<backgroundSound>().fadeUp = true;
    // The fade stops just short of 0, and switching the holder off removes the faint rest.
    co_await startRoutine((this->*caption.fade)(1, 0, 1));
    (this->*caption.holder)->setActive(false);
}

TimedRoutine startNewDay::putTeddyBack() {
    const Ref<SceneObject> dropped = findByName(droppedTeddy);
    if (merovelAppeard || !dropped) co_return;
    dropped->destroy();
    const Ref<SceneObject> teddy = instantiate(Teddy, TeddyPos->pose());
    co_await seconds(0.5f);
    // Under the plain name it no longer matches droppedTeddy, so the next night leaves it alone
    // unless it is dropped again.
    teddy->setName("Teddy");
}

TimedRoutine startNewDay::getUp(std::string_view clip) {
    auto& rig = animationHolder->get<ClipAnimation>();
    rig.setSpeed(wakeUp::dazed, 1);  // The day's end ran it backward.
    rig.crossFade(clip);
    kliverUrBedLjud->setActive(true);
    blackScreenTexture->crossFadeOpacity(0, 6);
    // The screen clears in the first 6 of these 11 seconds. The wait is the same for each clip, so
    // a longer clip would be cut off when the rig goes.
    co_await seconds(11);
    playerInBed->setActive(false);
    Player->setActive(true);
    joystick->setActive(true);
}

void startNewDay::limp(bool badly) {
    auto& controller = Player->get<player::FPSControllerNEW>();
    auto& footsteps = playerCam->get<player::Footsteps>();
    // Day 2 sets the day2 flags, and day 3 clears them as it sets day3, so the two limps never
    // overlap.
    controller.day2 = footsteps.day2 = !badly;
    controller.day3 = footsteps.day3 = badly;
}

void startNewDay::handBack() {
    // FadeJoy ends just below stickAlpha, so the exact value is set here.
    joystickTexture->setAlpha(stickAlpha);
    joystickRingTexture->setAlpha(stickAlpha);
    crouchButton->setActive(true);
    optionButton->setActive(true);
    Vorma->get<antagonist::EnemyAIVorma>().setEnabled(true);
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
}

void startNewDay::resetVorma() {
    VormaEye->get<antagonist::EnemyEye>().seeRange = 200;
    VormaEyeColor->get<MeshRenderer>().material().color = Color(0.588f, 0.588f, 0.588f, 1);
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    brain.timerBed = 0;
    brain.playerNearVorma = brain.playerHaveTeddy = brain.playerHiding = false;
    brain.vormaInBastu = brain.bastuTimeOff = false;
    brain.bastuTimer = 15;
    brain.bastuDoorTimer = 20;
}

/// The four ends take turns from run to run. A stored number that names none of them counts as the first.
void startNewDay::startGameOver() {
    auto& ends = gameController->get<playerDead>();
    if (difficultyOf(settings()) == Difficulty::practice) {
        startRoutine(ends.gameOverNoVorma());
        return;
    }
    const int stored = settings().get(keys::nextGameOverScene);
    const int turn = stored >= 0 && stored <= 3 ? stored : 0;
    // Stored before the film begins. A stored 3 plays startEndScene and leaves 0, while a stored 9
    // counts as 0 and leaves 1. Practice has returned earlier and uses up no turn.
    settings().set(keys::nextGameOverScene, (turn + 1) % 4);
    switch (turn) {
        case 0: ends.startEndScene4(); break;
        case 1: startRoutine(ends.startEndScene3()); break;
        case 2: startRoutine(ends.startEndScene2()); break;
        default: startRoutine(ends.startEndScene());
    }
}

// With quarter-second frames at speed 1, a fade from 0 to 1 sets 0, 0.25, 0.5 and 0.75, then ends.
// The speed is read again each frame. setLevel is taken by value because the routine outlives the
// call that made it.
TimedRoutine startNewDay::fade(std::function<void(float)> setLevel, float from, float to) {
    for (float progress = 0; progress < 1; progress += frameTime() * fadeTextSpeed) {
        setLevel(std::lerp(from, to, progress));
        co_await nextFrame();
    }
}

TimedRoutine startNewDay::fadeCaption(Ref<Image> picture, float from, float to) {
    return fade([picture](float level) { picture->setOpacity(level); }, from, to);
}

TimedRoutine startNewDay::FadeJoy(float from, float to, float) {
    return fade([this](float level) { joystickTexture->setAlpha(level); }, from, to);
}

}  // namespace daycycle
