/*
 * Creates, moves and removes particles, and tells scripts what they hit. Births are counted in
 * `owed_`, which emit() and the steady rate both add to and advance() pays off in whole particles.
 * Graphics calls advance() once a frame for each running system, with a random generator of its
 * own.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/script.h"

namespace platform {

void ParticleSystem::play() {
    // Playing while already playing does nothing, so the burst comes again only after stop().
    if (std::exchange(playing_, true)) return;
    if (emission) emit(style.burst);
}

void ParticleSystem::onEnable() {
    app().graphics().particleSystems_.push_back(this);
    play();
}

void ParticleSystem::onDisable() {
    std::erase(app().graphics().particleSystems_, this);
    stop();
    particles_.clear();
    // Births still owed would otherwise appear when the object comes on again.
    owed_ = 0;
}

void ParticleSystem::advance(float seconds, Random& random) {
    if (seconds <= 0) return;
    std::vector<Ref<SceneObject>> hits;
    std::erase_if(particles_, [&](Particle& particle) { return !move(particle, seconds, hits); });

    // Births are spread over the frame, so that a fast jet is a stream and not a row of puffs.
    if (playing_ && emission) owed_ += style.perSecond * seconds;
    for (; owed_ >= 1; --owed_) {
        Particle particle = newborn(random);
        // A newborn that outlives its life or hits something within this first step is never
        // added, though its hit still counts.
        if (move(particle, seconds * random.unit(), hits)) particles_.push_back(particle);
    }

    // Scripts are told only after both loops, because they may change this system while
    // `particles_` would still be in use.
    for (const Ref<SceneObject>& hit : hits) {
        ScriptComponent::tellAll(self(), [&](ScriptComponent& script) { script.onParticleHit(*hit); });
        ScriptComponent::tellAll(*hit, [&](ScriptComponent& script) { script.onParticleHit(self()); });
    }
}

ParticleSystem::Particle ParticleSystem::newborn(Random& random) const {
    // Drawing the cosine instead of the angle spreads directions evenly over the cone's cap. A
    // cone of 30 degrees gives cosines from about 0.966 to 1.
    const float ahead = random.between(std::cos(glm::radians(style.coneDegrees / 2)), 1);
    // Rounding could push the difference just below zero, where the square root is not a number.
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f)), round = random.spread(pi);
    const Vec3 direction{aside * std::cos(round), aside * std::sin(round), ahead};
    const Vec3 place{random.spread(0.5f), random.spread(0.5f), random.spread(0.5f)};
    return {.position = self().pose().apply(place * style.birthBox),
            .velocity = self().rotation() * direction * style.speed * (1 + random.spread(style.variation)),
            .age = 0,
            .lifeSeconds = style.lifeSeconds * (1 + random.spread(style.variation)),
            .turn = random.spread(pi)};
}

bool ParticleSystem::move(Particle& particle, float seconds, std::vector<Ref<SceneObject>>& hits) const {
    particle.age += seconds;
    if (particle.age >= particle.lifeSeconds) return false;
    // Dividing by the drag keeps the velocity from reversing however long the step is: a drag of 2
    // over 0.1 seconds divides it by 1.2.
    particle.velocity = (particle.velocity + style.acceleration * seconds) / (1 + style.drag * seconds);
    const Vec3 from = std::exchange(particle.position, particle.position + particle.velocity * seconds);
    if (style.hitLayers == 0) return true;

    // The whole path of the step is tested, so a fast particle cannot jump over a thin collider.
    const auto hit = app().physics().linecast(from, particle.position, style.hitLayers);
    if (!hit) return true;
    const Ref<SceneObject> object = hit->collider->self();
    // However many particles hit an object in one frame, its scripts are told once.
    if (std::ranges::find(hits, object) == hits.end()) hits.push_back(object);
    return false;
}

}  // namespace platform
