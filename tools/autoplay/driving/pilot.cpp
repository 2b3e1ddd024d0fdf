/*
 * Turns goals in the world into touches and runs the game frame by frame until they are met or
 * given up. `walkTo` plans a path, `follow` takes its corners in turn, and `approach` steers
 * toward one corner, reading position and view afresh each frame. A missed corner leads to a try
 * at a door, then a detour, then a new plan. Game time passes only through `frame`, so any call
 * that waits can end in an Alarm. `approach` and `follow` leave the thumbs down, and their callers
 * end with `letGo`.
 */
#include "driving/pilot.h"

#include "driving/detour.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/body/controller.h"

namespace driving {
namespace {

constexpr float arrivalRadius = 0.15f;
/// Degrees a frame: a quick swipe.
constexpr float fastestTurn = 9;
// Seconds without getting 5 cm nearer before `approach` gives up: 30 frames at 60 a second.
constexpr float patience = 0.5f;
constexpr int mostSetbacks = 24;
constexpr float doorSwingSeconds = 0.7f, doorSwingRoom = 3;
/// A hazard nearer than this to his way is stepped round, this far to the side.
constexpr float hazardReach = 1.3f, hazardBerth = 2;

/// Across the floor.
float distanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = level(b - a);
    // The floor under the division covers `a` and `b` in the same place: the share is then 0 and
    // the distance is that to `a`.
    const float share =
        glm::clamp(glm::dot(level(point - a), along) / std::max(glm::dot(along, along), 1e-4f), 0.0f, 1.0f);
    return glm::length(level(a + along * share - point));
}

// Each axis is cut by itself, so (20, 5) becomes (9, 5) and the swipe changes direction.
Vec2 limited(Vec2 degrees) {
    return glm::clamp(degrees, -fastestTurn, fastestTurn);
}

}  // namespace

Vec3 Pilot::feet() const {
    return body().get<CharacterMover>().feet();
}

Vec3 Pilot::eye() const {
    return app_.scene().named(common::names::mainCamera).position();
}

bool Pilot::isCrouching() const {
    return body().get<CharacterMover>().height() < player::standing.height;
}

void Pilot::wait(float seconds) {
    // Rounds to whole frames: 0.7 s at 60 a second is 42, and less than half a frame runs none.
    for (long frames = std::lround(seconds / frameLength); frames > 0; --frames) frame();
}

bool Pilot::waitUntil(const std::function<bool()>& condition, float atMost) {
    // The condition runs before each frame and once more at the end, so it has to bear being asked
    // twice with no frame between.
    for (long frames = std::lround(atMost / frameLength); frames > 0 && !condition(); --frames) frame();
    return condition();
}

bool Pilot::walkTo(Vec3 goal) {
    bool arrived = false;
    for (int setbacks = 0; setbacks < mostSetbacks && !arrived; ++setbacks) {
        const NavPath path = app_.navigation().findPath(feet(), goal);
        if (!path.complete) break;
        const std::optional<Vec3> missed = follow(path.corners);
        arrived = !missed;
        // Whether the detour succeeds does not matter here, since the next round plans again from
        // wherever he ended up.
        if (missed && !openDoorToward(*missed)) follow(findDetour(app_, feet(), goal));
    }
    letGo();
    return arrived;
}

bool Pilot::stepTo(Vec3 goal) {
    const bool arrived = approach(goal);
    letGo();
    return arrived;
}

bool Pilot::lookAt(Vec3 point) {
    const bool aimed = waitUntil(
        [&] {
            const Vec2 turn = turnToward(point - eye());
            if (glm::length(turn) < 0.2f) return true;
            thumbs_.dragView(limited(turn));
            return false;
        },
        2);
    letGo();
    return aimed;
}

bool Pilot::hold(std::string_view button, float seconds) {
    const SceneObject* control = app_.scene().findByName(button);
    if (!control || !thumbs_.putFingerOn(*control)) return false;
    // The extra frame keeps the finger down for one frame even when `press` asks for 0 seconds.
    wait(seconds + frameLength);
    thumbs_.liftFinger();
    wait(2 * frameLength);
    return true;
}

bool Pilot::tap() {
    thumbs_.touchMiddle();
    wait(frameLength);
    thumbs_.liftFinger();
    wait(2 * frameLength);
    return true;
}

bool Pilot::setCrouching(bool crouching) {
    // Already in the wanted posture, he touches nothing and succeeds. Otherwise the result tells
    // only whether the button could be pressed.
    return isCrouching() == crouching || press("PlayerHukarSigButton");
}

void Pilot::frame() {
    app_.advance(frameLength);
    if (afterFrame) afterFrame();
    // The alarm is asked before `calm_` is looked at, so one that keeps its own state goes on
    // being updated during a Calm.
    if (alarm && alarm() && calm_ == 0) {
        // The thumbs' own `letGo` runs no frames. The pilot's would wait, and so come back into
        // this function with the alarm still ringing.
        thumbs_.letGo();
        throw Alarm{};
    }
}

void Pilot::letGo() {
    thumbs_.releaseStick();
    thumbs_.releaseView();
    wait(3 * frameLength);
}

Vec2 Pilot::turnToward(Vec3 direction) const {
    const auto anglesOf = [](Vec3 way) {
        return glm::degrees(Vec2(std::atan2(way.x, way.z), std::atan2(way.y, glm::length(level(way)))));
    };
    const Vec2 turn = anglesOf(direction) - anglesOf(app_.scene().named(common::names::mainCamera).forward());
    // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    return {std::remainder(turn.x, 360.0f), turn.y};
}

bool Pilot::approach(Vec3 goal) {
    float nearest = std::numeric_limits<float>::max();
    for (float stalled = 0; stalled < patience; stalled += frameLength) {
        const Vec3 way = level(goal - feet());
        const float distance = glm::length(way);
        if (distance < arrivalRadius) return true;
        // `nearest` moves only when beaten by 5 cm, so jitter against a wall does not count as
        // progress, while slow steps may still add up to it.
        if (distance < nearest - 0.05f) {
            nearest = distance;
            stalled = 0;
        }
        // The stick works relative to the body, so the way is turned from world axes into his own.
        const Vec3 own = glm::conjugate(body().rotation()) * way;
        // Scales the larger axis to the push, which eases off close to the goal. With `own` (0.3,
        // 0, 0.4) the distance is 0.5, the push 0.95, and the stick goes to about (0.71, 0.95).
        const float push = std::min(0.5f + distance, 0.95f) / std::max(std::abs(own.x), std::abs(own.z));
        thumbs_.pushStick(Vec2(own.x, own.z) * push);
        // Close to the goal the direction swings widely with every small step, so there the view
        // is left alone and only the stick corrects.
        if (distance > 0.6f) thumbs_.dragView(limited(turnToward(way) * 0.5f));
        frame();
    }
    return false;
}

std::optional<Vec3> Pilot::follow(const std::vector<Vec3>& way) {
    for (std::size_t i = 0; i < way.size(); ++i) {
        // A sidestep that fails is not a miss: he still heads for the corner itself.
        if (const auto aside = sidestep(feet(), way[i])) approach(*aside);
        // A corner in the jaws of a trap is passed by, on to the next.
        if (i + 1 < way.size() && isHazardous(way[i])) continue;
        if (!approach(way[i])) return way[i];
    }
    return std::nullopt;
}

bool Pilot::isHazardous(Vec3 point) const {
    return std::ranges::any_of(hazards, [&](Vec3 hazard) {
        return std::abs(hazard.y - point.y) < 1.5f && glm::length(level(hazard - point)) < hazardReach;
    });
}

std::optional<Vec3> Pilot::sidestep(Vec3 from, Vec3 to) const {
    const Vec3 along = level(to - from);
    const float length = glm::length(along);
    if (length < 0.1f) return std::nullopt;
    for (const Vec3 hazard : hazards) {
        // Passed over only if it is far in height from both ends, so a hazard near the top or foot
        // of a stair still counts.
        if (std::abs(hazard.y - from.y) > 2 && std::abs(hazard.y - to.y) > 2) continue;
        if (distanceToSegment(hazard, from, to) > hazardReach) continue;
        const Vec3 across = glm::cross(along / length, axis::up), chest = axis::up * 1.0f;
        const LayerMask solid = ~(layerBit(common::layers::player) | layerBit(common::layers::meetsPlayerOnly));
        // Either side at 2 units, then wider at 2.8, then tighter at 1.6.
        for (const float berth : {1.0f, -1.0f, 1.4f, -1.4f, 0.8f, -0.8f}) {
            const Vec3 aside = hazard + across * berth * hazardBerth;
            // If he already stands within reach of the hazard, the first leg fails for every berth
            // and this hazard yields no step aside.
            if (distanceToSegment(hazard, from, aside) < hazardReach ||
                distanceToSegment(hazard, aside, to) < hazardReach)
                continue;
            if (!app_.physics().linecast(from + chest, aside + chest, solid) &&
                !app_.physics().linecast(aside + chest, to + chest, solid))
                return aside;
        }
    }
    return std::nullopt;
}

bool Pilot::openDoorToward(Vec3 goal) {
    // Comes first because its frames can still move him, and the rays below start from where he
    // is.
    letGo();
    const Vec3 ahead = unitOrZero(level(goal - feet()));
    for (const float yaw : {0, -40, 40, -80, 80}) {
        const auto hit =
            app_.physics().raycast(eye(), aroundAxis(axis::up, yaw) * ahead, 2, ~layerBit(common::layers::player));
        // True later means that a leaf was used, not that the way is free; `walkTo` finds that out
        // by planning again.
        if (!hit || !hit->collider->tag().ends_with("Closed") || !use(hit->point)) continue;
        // A leaf that swings his way would sweep him into the corner behind it.
        stepTo(hit->point + hit->normal * doorSwingRoom);
        wait(doorSwingSeconds);
        return true;
    }
    return false;
}

}  // namespace driving
