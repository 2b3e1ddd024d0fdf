/*
 * Springs the cell trap and runs its alarm. The player's first entry shuts him in, and a timed
 * routine then switches on four noises. The lamp keeps going by raising startBlink at the end of
 * each cycle for the next frame to take up, until soundOff is set. The trap only plays the door's
 * closing clip; the door's own script sees the clip and locks it.
 */
#include "house/cell_alarm.h"

#include "antagonist/vorma.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/pick_up.h"

namespace house {

void camLampBlink::onFrame() {
    if (!std::exchange(startBlink, false)) return;
    startRoutine(blinking());
}

TimedRoutine camLampBlink::blinking() {
    show(grey);
    if (soundOff) co_return;
    co_await seconds(0.5f);
    show(red);
    // Tested again, as the alarm may end during the grey half second; the lamp then shows red once
    // more without the beep.
    if (!soundOff) get<AudioPlayer>().playOneShot(pipljud);
    co_await seconds(0.5f);
    startBlink = true;
}

void camLampBlink::show(const Texture& look) {
    get<MeshRenderer>().material().mainTexture = look;
}

void cameraSeeTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other) && !camSee) {
        shutIn();
        startRoutine(callVorma());
    } else if (other.tag() == tags::vorma) {
        Vorma->get<antagonist::EnemyAIVorma>().playerInPrison = false;
    }
}

void cameraSeeTrigger::shutIn() {
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    brain.playerInPrison = brain.playerHiding = true;
    player->get<player::PickUp>().playerInPrison = true;
    doorTrigger->setActive(true);
    if (!std::exchange(camActivated, true)) cameraAlarm->get<camLampBlink>().startBlink = true;
    if (!std::exchange(doorClosed, true)) prisonDoor->get<ClipAnimation>().play("prisondoorClose");
    const std::pair<std::string_view, OptionalRef<SceneObject>&> planks[]{
        {"PlankaVind", planka1}, {"PlankaVind2", planka2}, {"PlankaVind3", planka3}};
    for (auto& [name, plank] : planks) {
        if (findByName(name)) plank->setActive(false);
    }
    camSee = true;
}

TimedRoutine cameraSeeTrigger::callVorma() {
    noiceObject1->setActive(true);
    // The noises come on at 0, 15, 30 and 45 s, and the alarm ends with the last.
    for (const Ref<SceneObject>* next : {&noiceObject2, &noiceObject3, &noiceObject4}) {
        co_await seconds(noiseSeconds);
        (*next)->setActive(true);
    }
    cameraAlarm->get<camLampBlink>().soundOff = true;
}

}  // namespace house
