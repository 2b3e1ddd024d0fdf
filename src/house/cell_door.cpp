#include "house/cell_door.h"

#include "antagonist/vorma.h"
#include "house/cell_alarm.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"

namespace house {
namespace {

struct Bolt {
    std::string_view name, tag, glintName;
    Ref<SceneObject> prisonDoorOpenClose::*glint;
    bool prisonDoorOpenClose::*drawn;
};
constexpr Bolt bolts[]{
    {"Sprint1", "sprint1", "Sparkle1", &prisonDoorOpenClose::sparcle1, &prisonDoorOpenClose::sprint1Bort},
    {"Sprint2", "sprint2", "Sparkle2", &prisonDoorOpenClose::sparcle2, &prisonDoorOpenClose::sprint2Bort}};

}  // namespace

void prisonDoorOpenClose::onStart() {
    DoorOpen = true;
}

// Unlike the other doors' watchers, it leaves `DoorMoving` to its timers, so that the player passes through the
// swinging bars for the second that they move rather than for one frame.
void prisonDoorOpenClose::onFrame() {
    if (sprint1Bort && sprint2Bort) {
        if (!std::exchange(doorFree, true)) startRoutine(doorLoose());
        return;
    }
    if (!DoorOpen && isPlaying(openClip)) {
        beginMove(true, doorOpen);
        startRoutine(timerDooropen());
    } else if (DoorOpen && isPlaying(closeClip)) {
        beginMove(false, doorClose);
        startRoutine(timerDoorclosed());
    }
}

void prisonDoorOpenClose::beginMove(bool open, const SoundClip& clip) {
    get<AudioPlayer>().playOneShot(clip);
    DoorOpen = open;
    DoorMoving = true;
    self().setTag(untagged);
}

template <class Act>
void prisonDoorOpenClose::forEachBolt(Act act) {
    for (const Bolt& bolt : bolts) {
        if (findByName(bolt.name)) act(bolt);
    }
}

TimedRoutine prisonDoorOpenClose::timerDooropen() {
    co_await seconds(moveSeconds);
    DoorMoving = false;
    for (const Bolt& bolt : bolts) {
        if (const Ref<SceneObject> found = findByName(bolt.name)) found->setTag(untagged);
        if (const Ref<SceneObject> glint = findByName(bolt.glintName)) glint->setActive(false);
    }
}

TimedRoutine prisonDoorOpenClose::timerDoorclosed() {
    co_await seconds(moveSeconds);
    self().setTag(lockedTag);
    doorTrigger->setActive(true);
    forEachBolt([&](const Bolt& bolt) { findByName(bolt.name)->setTag(bolt.tag); });
    DoorMoving = false;
    co_await seconds(glintSeconds);
    if (self().tag() != lockedTag) co_return;
    // A bolt just drawn lies about for a few seconds, and its glint would stay on where it hung.
    forEachBolt([&](const Bolt& bolt) {
        if (!(this->*bolt.drawn)) (this->*bolt.glint)->setActive(true);
    });
}

TimedRoutine prisonDoorOpenClose::doorLoose() {
    galler->get<Collider>().setEnabled(true);
    gallerColliders->setActive(false);
    camSeeTrigger->setActive(false);
    co_await seconds(looseSeconds);
    doorTrigger->setActive(false);
    vorma->get<antagonist::EnemyAIVorma>().playerInPrison = false;
    tipOver();
    self().setTag(untagged);
    if (findByName("Kameralampa")) camSound->get<camLampBlink>().soundOff = true;
    co_await seconds(goneSeconds);
    self().destroy();
}

// Let go, a leaf that stands on its edge in its gap would stay there; its top is pushed out onto the landing.
void prisonDoorOpenClose::tipOver() {
    auto& body = get<PhysicsBody>();
    body.setKinematic(false);
    const Bounds leaf = get<Collider>().bounds();
    body.addForceAt(-self().forward() * tipSpeed, {leaf.centre().x, leaf.max.y, leaf.centre().z},
                    ForceMode::velocityChange);
}

void prisonDoorOpenClose::onTriggerEnter(Collider& other) {
    letVormaIn(other);
    if (!DoorMoving || isPlayer(other)) app().physics().ignoreCollision(get<Collider>(), other, DoorMoving);
}

void prisonDoorOpenClose::letVormaIn(Collider& other) {
    auto& brain = vorma->get<antagonist::EnemyAIVorma>();
    // Hunting through the doorway while it stands open, she takes the camera's trap away unsprung.
    if (other.tag() != tags::vorma || doorFree || doorOpenAgain) return;
    if (!brain.seePlayer && !brain.vormaIsFollow && !brain.vormaHearObject) return;
    doorOpenAgain = true;
    auto& clips = get<ClipAnimation>();
    clips.play(openClip);
    // Standing open, it stays so, rather than snap shut to swing open again.
    if (DoorOpen) clips.setTime(openClip, clips.length(openClip) * 0.94f);
    doorTrigger->setActive(false);
    brain.playerInPrison = false;
    camSeeTrigger->setActive(false);
}

void sprintScript::onFrame() {
    if (sprintGone || !get<ClipAnimation>().isPlaying("sprintAnim")) return;
    sprintGone = true;
    startRoutine(sprintTimer());
}

TimedRoutine sprintScript::sprintTimer() {
    co_await seconds(1);
    get<PhysicsBody>().setKinematic(false);
    sparcle1->setActive(false);
    co_await seconds(5);
    self().destroy();
}

}  // namespace house
