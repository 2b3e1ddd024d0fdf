/*
 * Keeps one last known place for her, with its time, fed by the audio system's playing voices and
 * by a line of sight to her eyes. Both are taken from the pose of the audio listener, and hearing
 * comes first, so that in a frame with both, sight has the last word. Whether she hunts him is not
 * stored but worked out from the times of her last cry and laugh.
 */
#include "driving/lookout.h"

#include "antagonist/voice.h"
#include "house/traps/bear_trap.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_player.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace driving {
namespace {

/// The view ends there, and his eyes take in about this much to either side of where he looks.
constexpr float farthestSight = 35, halfView = 55;
/// A sound is made out clearly until it starts to fade; past that he cannot tell where it came from.
constexpr float clearShare = 0.6f;
/// After this long without a sign of her, he no longer counts on her being after him.
constexpr float huntMemory = 14;

}  // namespace

float Lookout::now() const {
    return float(app_.clock().gameTime());
}

float Lookout::secondsSinceKnown() const {
    // With no place known, the largest float makes every test for "long ago" hold.
    return lastKnown_ ? now() - knownAt_ : std::numeric_limits<float>::max();
}

float Lookout::secondsSinceCry() const {
    return now() - criedAt_;
}

bool Lookout::isHunted() const {
    // The comparison is strict, so equal times, as at the start and after forget(), mean no hunt.
    // A cry at 100 s with no laugh since counts until 114 s, and beyond that while she was
    // perceived within the last 3 s.
    return criedAt_ > laughedAt_ && (secondsSinceCry() < huntMemory || secondsSinceKnown() < 3);
}

bool Lookout::isHers(const SceneObject& object) const {
    for (const SceneObject* part = &object; part; part = part->parent()) {
        if (part == parts_.vorma.root.pointer()) return true;
    }
    return false;
}

void Lookout::update() {
    const Pose& ear = app_.audio().listener();
    listen(ear.position);
    look(ear);
    lookForTraps(ear.position);
}

bool Lookout::isInSight(Vec3 eye, Vec3 point, const SceneObject* except) const {
    const LayerMask notHim = ~(layerBit(common::layers::player) | layerBit(common::layers::meetsPlayerOnly));
    const auto hit = app_.physics().linecast(eye, point, notHim);
    // A hit within 0.5 of the point is taken as the thing itself or what it lies on.
    return !hit || glm::distance(hit->point, point) < 0.5f || (except && &hit->collider->self() == except);
}

void Lookout::lookForTraps(Vec3 eye) {
    std::erase_if(traps_, [](const Ref<SceneObject>& trap) { return !trap; });
    // Seldom more than one or two lie about.
    for (house::BearTrap* trap : app_.scene().all<house::BearTrap>()) {
        SceneObject& object = trap->self();
        if (std::ranges::count(traps_, &object, &Ref<SceneObject>::pointer) > 0) continue;
        const Vec3 where = object.position() + axis::up * 0.3f;
        if (glm::distance(where, eye) < 20 && isInSight(eye, where, &object)) traps_.push_back(object);
    }
}

std::vector<Vec3> Lookout::trapsSeen() const {
    std::vector<Vec3> seen;
    for (const Ref<SceneObject>& trap : traps_) seen.push_back(trap->position());
    return seen;
}

void Lookout::listen(Vec3 ear) {
    const auto& mouth = parts_.vorma.bones->findDescendant("VormaSounds");
    const auto& cries = mouth->get<antagonist::VormaCries>();
    const auto& voice = mouth->get<antagonist::VormaSounds>();
    for (const Voice& sound : app_.audio().voices()) {
        if (!sound.player || !isHers(sound.player->self())) continue;
        if (glm::distance(sound.position, ear) > sound.carry.far * clearShare) continue;
        // This comes before the id test, so a long sound keeps her place fresh for as long as it
        // plays within earshot.
        lastKnown_ = sound.position;
        knownAt_ = now();
        // Each cry and laugh counts once, as it starts.
        if (sound.id <= lastVoice_) continue;
        lastVoice_ = sound.id;
        if (std::ranges::count(cries.sighting, sound.clip) > 0) criedAt_ = now();
        if (std::ranges::count(voice.Vlaugh, sound.clip) > 0) laughedAt_ = now();
    }
}

void Lookout::look(const Pose& eye) {
    seesHer_ = false;
    const SceneObject& herEyes = *parts_.vorma.eye;
    if (!herEyes.isOn()) return;
    const Vec3 there = herEyes.position(), way = there - eye.position;
    const float distance = glm::length(way);
    if (distance > farthestSight || distance < 0.01f) return;
    // Rounding can push the dot product just past 1, where acos gives NaN; that would pass the
    // test below as in view, hence the clamp.
    const float offAxis =
        glm::degrees(std::acos(glm::clamp(glm::dot(way / distance, eye.rotation * axis::forward), -1.0f, 1.0f)));
    if (offAxis > halfView) return;
    const LayerMask notHim = ~(layerBit(common::layers::player) | layerBit(common::layers::meetsPlayerOnly));
    const auto hit = app_.physics().linecast(eye.position, there, notHim);
    if (hit && !isHers(hit->collider->self()) && glm::distance(hit->point, there) > 1) return;
    seesHer_ = true;
    // The ray goes to her eyes, but the place kept is that of her root.
    lastKnown_ = parts_.vorma.root->position();
    knownAt_ = now();
}

float Lookout::walkBetween(Vec3 from, Vec3 to) const {
    const NavPath path = app_.navigation().findPath(from, to);
    // Without a path, a guess of twice the straight line stands in: 5 apart counts as 10.
    if (path.corners.empty()) return glm::distance(from, to) * 2;
    return path.length() + glm::distance(path.corners.back(), to);
}

}  // namespace driving
