#include "antagonist/merovel/story.h"

#include "antagonist/merovel/merovel.h"
#include "antagonist/vorma.h"
#include "daycycle/morning.h"
#include "platform/render/particle_system.h"

namespace antagonist {
namespace {

/// As the day's end does: off, moved and on again, which ends whatever she had under way.
void bring(SceneObject& figure, Vec3 place) {
    figure.setActive(false);
    figure.setPosition(place);
    figure.setActive(true);
}

void teleport(SceneObject& figure, const SceneObject& point) {
    if (!figure.get<AIfollow>().seePlayer) bring(figure, point.position());
}

void fade(SceneObject& figure, float change) {
    figure.get<MeshRenderer>().material().color.a += change;
}

}  // namespace

void batsTrigger::onPlayerEnter() {
    auto& brain = NOS->get<AIfollow>();
    brain.seePlayer = true;
    brain.FollowPlayer = true;
    bats->setActive(true);
    nextTrigger->setActive(true);
    self().setActive(false);
}

void TeleportMonster::onPlayerEnter() {
    teleport(*monster, *teleportPoint);
}

void MomTeleport::onPlayerEnter() {
    teleport(*mom, *teleportPoint);
}

void teleportAwayTrigger::onTriggerEnter(Collider& other) {
    if (other.self().tag() == tags::maniac) NOS->setPosition(teleportPointNOS->position());
}

void deactivateMerovel::onPlayerEnter() {
    merovel->setActive(false);
    self().destroy();
}

void merovelAppear::onFrame() {
    if (!MerovelAppear) return;
    const float change = frameTime() * 0.01f * fadeSpeed * (fadeUpDown ? -1.0f : 1.0f);
    fade(*merovelTexture, change);
    fade(*merovelHairTexture, change);
}

TimedRoutine merovelAppear::appear() {
    MerovelAppear = true;
    co_await seconds(5);
    fadeUpDown = true;
    co_await seconds(4);
    fadeUpDown = false;
    co_await seconds(5);
    fadeUpDown = true;
    co_await seconds(3);
    auto& particles = particleSys->get<ParticleSystem>();
    particles.emission = false;
    particles.stop();
    co_await seconds(4);
    self().destroy();
}

void teddyInVagga::onTriggerEnter(Collider& other) {
    auto& her = vorma->get<EnemyAIVorma>();
    SceneObject& teddy = other.self();
    if (her.playerGetCaught || teddy.tag() != tags::teddy) return;
    teddy.setTag(untagged);
    teddyTexture = teddy;
    fadeDown = true;
    // A knocked-out Vorma is left lying: her way back from a knock-out is a routine that switching her off would end.
    if (!her.hitByArrow && !her.freeze && !her.bastuKilled) bring(*vorma, VormaStartPos->position());
    gameController->get<daycycle::startNewDay>().merovelAppeard = true;
}

void teddyInVagga::onFrame() {
    if (!fadeDown || vorma->get<EnemyAIVorma>().playerGetCaught) return;
    const auto renderers = teddyTexture ? teddyTexture->allInTree<MeshRenderer>() : std::vector<MeshRenderer*>{};
    if (renderers.empty()) {
        // Taken out of the cradle before it was gone.
        fadeDown = false;
        return;
    }
    rend = *renderers.front();
    // Every part of him fades alike, his eyes and his bow with the plush, and the first part tells when he is gone.
    for (MeshRenderer* part : renderers) {
        for (LiveMaterial& look : part->materials()) {
            look.shader = shader1;
            look.color.a -= 0.3f * frameTime();
        }
    }
    if (rend->material().color.a > 0) return;
    fadeDown = false;
    merovel->setActive(true);
    teddyTexture->destroy();
    settings().set(keys::teddyInCradle, 1);
}

}  // namespace antagonist
