/*
 * Turns a noise into flags on Vorma's brain and a marker in the scene. Markers are tracked by name
 * alone, so renaming one is what retires it.
 */
#include "antagonist/noise.h"

#include "antagonist/vorma.h"

namespace antagonist {
namespace {

TimedRoutine clearSupersededSoon(Scene* scene) {
    co_await seconds(0.5f);
    // Looked up after the wait, so a marker already destroyed by then is simply not found.
    if (SceneObject* superseded = scene->findByName(supersededMarker)) superseded->destroy();
}

}  // namespace

void alertVorma(SceneObject& vorma, Alert alert) {
    auto& brain = vorma.get<EnemyAIVorma>();
    brain.vormaHearObject = true;
    brain.startTimerSearch = false;
    brain.VormaSearching = false;
    if (alert.restartsSearch) brain.timerSearch = 0;
    if (alert.renewsPatience) brain.resetSafeTimer = false;
}

PlacedMarker placeNoiseMarker(ScriptComponent& maker, const ObjectTemplate& marker, MarkerPlacement placement) {
    Scene& scene = maker.scene();
    PlacedMarker placed;
    if (SceneObject* live = scene.findByName(liveMarker)) {
        // Renamed before the new copy is made, so that the live name leads to the newest marker
        // alone.
        live->setName(supersededMarker);
        if (placement != MarkerPlacement::plain) placed.cleanUp = maker.startRoutine(clearSupersededSoon(&scene));
    } else if (SceneObject* superseded = scene.findByName(supersededMarker)) {
        superseded->destroy();
        if (placement != MarkerPlacement::alwaysPlacing) return placed;
    }
    scene.instantiate(marker, maker.self().pose());
    placed.spawned = true;
    return placed;
}

void VormaHear::onPlayerEnter() {
    alertVorma(*Vorma);
    const bool spawned = placeNoiseMarker(*this, spawnObject, MarkerPlacement::plain).spawned;
    // An entry that merely clears a superseded marker makes no creak, yet Vorma is still alerted.
    if (spawned && PlayerLjud) get<AudioPlayer>().playOneShot(PlayerLjud);
}

}  // namespace antagonist
