#include "art/figures/crow.h"
#include "art/figures/stance.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace crowBone;

/// Angles in degrees about each joint, as fromEuler takes them, and the body's shift from where it was modelled.
struct BirdPose {
    Vec3 lift{0};
    Vec3 body{0}, neck{0}, head{0}, tail{0};
    float gape = 0;       ///< the jaw drops, in degrees
    float spread[2]{};    ///< 0 folded, 1 wide open; left, right
    float beat[2]{};      ///< degrees up (+) or down (-) of a spread wing
    float tipBend[2]{};   ///< degrees the outer wing trails or curls
    float fold = 0;       ///< degrees the folded wings' tips are pressed down onto the tail
    float tuck = 0;       ///< legs drawn back under the body, 0 to 1
    float grip = 0;       ///< toes curled, 0 to 1
    bool planted = true;  ///< its legs stay upright however the body leans, unless they are tucked up
};

using Motion = std::function<BirdPose(float)>;

/// The folded wing's long axis and its chord, in the body's frame, and where spreading takes them.
Quat spreading(int which, float share, float beat) {
    const float mirror = which == 0 ? -1.0f : 1.0f;
    const Vec3 foldedAlong = glm::normalize(Vec3(-0.035f * mirror, -0.14f, -0.52f)), foldedChord{0, -1, 0};
    const Vec3 spreadAlong = glm::normalize(Vec3(mirror, 0.05f, -0.15f)), spreadChord{0, 0, -1};
    const auto frame = [](Vec3 along, Vec3 chord) {
        chord = glm::normalize(chord - glm::dot(chord, along) * along);
        return glm::mat3(along, chord, glm::cross(along, chord));
    };
    const Quat open = glm::quat_cast(frame(spreadAlong, spreadChord) * glm::transpose(frame(foldedAlong, foldedChord)));
    const Quat flap = aroundAxis(axis::forward, -mirror * beat);
    // The wing was modelled on a level bird; it spreads and beats in that frame, wherever the perched body holds it.
    const Quat raised = aroundAxis(axis::right, -crowPerchedDegrees);
    return raised * flap * turnToward(Quat(1, 0, 0, 0), open, share) * glm::inverse(raised);
}

ClipData act(float length, bool loops, const Motion& motion) {
    const auto skeleton = crowSkeleton();
    ClipData clip{.length = length, .loops = loops};
    const auto named = [](int joint) { return names[joint]; };
    clip.pose(named(body), [&](float t) {
        const BirdPose pose = motion(t);
        return Pose{skeleton[body].rest.position + pose.lift, fromEuler(pose.body)};
    });
    // Upright, it holds its head level; leaning forward, it lifts it out of the perched slant.
    const auto levelling = [](const BirdPose& pose) { return std::max(crowPerchedDegrees - pose.body.x, 0.0f); };
    clip.turn(named(neck), [&](float t) {
        const BirdPose pose = motion(t);
        return fromEuler(pose.neck + Vec3(0.6f * levelling(pose), 0, 0));
    });
    clip.turn(named(head), [&](float t) {
        const BirdPose pose = motion(t);
        return fromEuler(pose.head + Vec3(0.4f * levelling(pose), 0, 0));
    });
    clip.turn(named(jaw), [&](float t) { return fromEuler({motion(t).gape, 0, 0}); });
    clip.turn(named(tail), [&](float t) { return fromEuler(motion(t).tail); });
    for (int which = 0; which < 2; ++which) {
        const int offset = which * side;
        const float mirror = which == 0 ? -1.0f : 1.0f;
        clip.turn(named(wingLeft + offset), [&, which](float t) {
            const BirdPose pose = motion(t);
            return spreading(which, pose.spread[which], pose.beat[which]);
        });
        // Spread, the hand's long feathers fan out beyond the folded wing's length, and the wing grows broader.
        clip.resize(named(wingLeft + offset), [&, which](float t) {
            const float spread = motion(t).spread[which];
            return Vec3(1, 1 + 0.3f * spread, 1 + 0.7f * spread);
        });
        clip.turn(named(wingTipLeft + offset), [&, which, mirror](float t) {
            const BirdPose pose = motion(t);
            const float spread = pose.spread[which];
            return aroundAxis(axis::up, mirror * pose.tipBend[which] * spread) *
                   aroundAxis(axis::right, -pose.fold * (1 - spread));
        });
        clip.turn(named(legLeft + offset), [&](float t) {
            const BirdPose pose = motion(t);
            const float upright = pose.planted ? 1 - pose.tuck : 0;
            return fromEuler({75 * pose.tuck - upright * pose.body.x, 0, -upright * pose.body.z});
        });
        clip.turn(named(footLeft + offset), [&](float t) {
            const BirdPose pose = motion(t);
            return fromEuler({40 * pose.tuck + 25 * pose.grip, 0, 0});
        });
    }
    return clip;
}

/// Now and then, and all at once: a bird's head does not drift, it snaps from one fix to the next.
Vec3 glances(float t) {
    constexpr std::array<std::pair<float, Vec3>, 6> fixes{{{0, {0, 0, 0}},
                                                           {0.9f, {-8, 35, 8}},
                                                           {1.7f, {5, -20, -12}},
                                                           {2.6f, {-15, 10, 20}},
                                                           {3.8f, {0, -40, 0}},
                                                           {5.1f, {10, 15, 0}}}};
    Vec3 held = fixes.back().second, before = fixes.back().second;
    float since = 10;
    for (const auto& [at, angles] : fixes) {
        if (t < at) break;
        before = held;
        held = angles;
        since = t - at;
    }
    return glm::mix(before, held, ramp(0, 0.07f, since));
}

ClipData idle() {
    constexpr float length = 6;
    return act(length, true, [](float t) {
        BirdPose pose;
        pose.body = {-2 + 1.5f * wave(t, 3), 4 * wave(t, length, 0.2f), 3 * wave(t, length)};
        pose.lift = {0.012f * wave(t, length), 0.004f * wave(t, 1.5f), 0};
        pose.neck = {-6 + 3 * wave(t, 3, 0.3f), 0, 0};
        pose.head = glances(t);
        pose.tail = {4 * wave(t, 2, 0.1f), 6 * wave(t, 3), 0};
        pose.grip = 0.3f;
        // A sidestep along the perch: a crouch, a hop and a wobble as it lands.
        const float hop = ramp(2.1f, 2.3f, t) * ramp(2.45f, 2.3f, t);
        pose.lift +=
            Vec3(0.06f * ramp(2.15f, 2.4f, t) * ramp(5.8f, 5.5f, t), 0.04f * hop - 0.02f * bell(t - 2.05f, 0.05f), 0);
        pose.body.z += 6 * bell(t - 2.5f, 0.08f);
        pose.grip = 0.3f * (1 - hop);
        // A ruffle: it fluffs up, shakes and settles, with the wings lifted off the back a little.
        const float ruffle = bell(t - 4.5f, 0.22f);
        pose.body.z += 7 * ruffle * std::sin(t * 70);
        pose.head.y += 25 * ruffle * std::sin(t * 80 + 1);
        for (int which = 0; which < 2; ++which) {
            pose.spread[which] = 0.12f * ruffle + 0.08f * hop;
            pose.beat[which] = 10 * ruffle;
        }
        return pose;
    });
}

ClipData attack() {
    constexpr float length = 1.5f;
    return act(length, false, [](float t) {
        BirdPose pose;
        const float open = ramp(0, 0.18f, t) * ramp(1.5f, 1.2f, t);
        // Three stabs, the first the hardest, each from a cocked head.
        const float stab =
            std::max(std::sin(t * pi * 2 / 0.38f - 0.6f), 0.0f) * ramp(0.15f, 0.3f, t) * ramp(1.35f, 1.1f, t);
        const float crouch = 0.6f + 0.4f * stab;
        pose.lift = {0, -0.05f * open, 0.05f * open * crouch + 0.03f * stab};
        pose.body = {(crowPerchedDegrees + 6) * open + 10 * stab, 0, 4 * wave(t, 0.5f) * open};
        pose.neck = {-25 * open * (1 - stab) + 60 * stab, 0, 0};
        pose.head = {-15 * open * (1 - stab) + 20 * stab, 8 * wave(t, 0.7f) * open, 0};
        pose.gape = 28 * open * (1 - stab);
        pose.tail = {-25 * open, 0, 0};
        for (int which = 0; which < 2; ++which) {
            // Half open and raised, so the wings mantle over it clear of the bars at its sides.
            pose.spread[which] = 0.6f * open;
            pose.beat[which] = 35 * open + 15 * std::sin(t * 22 + float(which));
            pose.tipBend[which] = 25;
        }
        pose.grip = 1;
        return pose;
    });
}

ClipData fly() {
    constexpr float length = crowBeatSeconds;
    return act(length, true, [](float t) {
        BirdPose pose;
        const float down = wave(t, length);
        pose.body = {crowPerchedDegrees + 12, 0, 0};
        pose.lift = {0, 0.035f * down, 0};
        pose.neck = {-18, 0, 0};
        pose.head = {-6 - 4 * down, 0, 0};
        pose.tail = {-6 + 4 * down, 0, 0};
        pose.tuck = 1;
        pose.grip = 1;
        for (int which = 0; which < 2; ++which) {
            pose.spread[which] = 0.95f;
            pose.beat[which] = 48 * wave(t, length, 0.75f);
            pose.tipBend[which] = -20 * wave(t, length, 0.5f) - 10;
        }
        return pose;
    });
}

/// How far a flyer's wings are open `t` into `flight`: shut on its feet and about the door, and closed to a few quick
/// flicks while it is still in the cage. Startled, it throws them open as soon as it is clear of the door.
float openness(const CrowFlight& flight, float t) {
    float open = 1;
    if (flight.takesOff) open *= ramp(0.03f, 0.2f, t);
    if (flight.lands) open *= ramp(flight.seconds, flight.seconds - 0.24f, t);
    const float door = flight.throughDoor;
    const float clear = flight.startled ? 0.01f : 0.04f, wide = flight.startled ? 0.06f : 0.15f;
    open *= flight.caged ? ramp(door + clear, door + wide, t) : ramp(door - 0.03f, door - 0.14f, t);
    return open;
}

/// How it stands over food as "Peck" begins: leaning well forward, so the bill reaches down without the head tucking
/// under the breast.
constexpr float feedingLean = crowPerchedDegrees + 14, feedingNeck = 38, feedingHead = 25, feedingTail = 14;
/// Tipped forward like that, the folded wings would stand up off its back unless their tips are laid down the tail.
constexpr float feedingFold = 16;

ClipData peck() {
    constexpr float length = 1.2f;
    return act(length, true, [](float t) {
        BirdPose pose;
        const float stab = bell(t - 0.3f, 0.06f) + bell(t - 0.62f, 0.05f);
        const float gulp = bell(t - 0.95f, 0.07f);
        pose.body = {feedingLean + 6 * stab, 0, 0};
        pose.lift = {0, -0.03f, 0.02f};
        pose.neck = {feedingNeck + 30 * stab - 40 * gulp, 0, 0};
        pose.head = {feedingHead + 15 * stab - 45 * gulp, 6 * wave(t, length), 0};
        pose.gape = 12 * gulp;
        pose.tail = {feedingTail, 0, 0};
        pose.fold = feedingFold;
        pose.grip = 0.6f;
        for (int which = 0; which < 2; ++which) pose.spread[which] = 0.02f + 0.04f * gulp;
        return pose;
    });
}

ClipData dead() {
    return act(0.1f, false, [](float) {
        // On its back, its wings fallen open on the floor, the head twisted aside and the feet curled up.
        BirdPose pose;
        pose.lift = {0, -0.27f, 0};
        pose.body = {-8, 0, 172};
        pose.neck = {25, 10, 55};
        pose.head = {35, 45, 25};
        pose.gape = 20;
        pose.tail = {-15, 10, 0};
        pose.spread[0] = 0.8f;
        pose.spread[1] = 0.65f;
        pose.beat[0] = -6;
        pose.beat[1] = -2;
        pose.tipBend[0] = pose.tipBend[1] = 25;
        pose.grip = 1;
        pose.tuck = 0.25f;
        pose.planted = false;
        return pose;
    });
}

}  // namespace

ClipData crowFlight(const CrowFlight& flight) {
    return act(flight.seconds, false, [flight](float t) {
        BirdPose pose;
        const float open = openness(flight, t), down = wave(t, crowBeatSeconds);
        // In the air it lies level; braking to land it rears up onto its tail with its feet thrown forward.
        const float grounded = std::max(flight.takesOff ? ramp(0.12f, 0, t) : 0.0f,
                                        flight.lands ? ramp(flight.seconds - 0.3f, flight.seconds, t) : 0.0f);
        pose.body = {(crowPerchedDegrees + 12) * (1 - grounded), 0, 0};
        pose.lift = {0, 0.035f * down * open, 0};
        pose.neck = {-18 * (1 - grounded), 0, 0};
        pose.head = {(-6 - 4 * down) * (1 - grounded), 0, 0};
        pose.tail = {-6 + 4 * down - 20 * grounded, 0, 0};
        pose.tuck = 1 - grounded;
        pose.grip = 1 - grounded;
        if (flight.startled) {
            // Reared up, the broad undersides of its wings face where it flies from and to.
            const float rear = open * (1 - grounded);
            pose.body.x -= 50 * rear;
            pose.neck.x += 25 * rear;
            pose.head.x += 15 * rear;
            pose.tail.x += 20 * rear;
            pose.tuck *= 1 - rear;
        }
        if (flight.feeds) {
            // Into the first moment of "Peck", so the bird at the bowl takes over without a jump.
            const float stoop = flight.lands ? ramp(flight.seconds - 0.2f, flight.seconds, t) : 0.0f;
            pose.body.x += feedingLean * stoop;
            pose.neck.x = glm::mix(pose.neck.x, feedingNeck, stoop);
            pose.head.x = glm::mix(pose.head.x, feedingHead, stoop);
            pose.tail.x = glm::mix(pose.tail.x, feedingTail, stoop);
            pose.fold = feedingFold * stoop;
            pose.lift += Vec3(0, -0.03f, 0.02f) * stoop;
            pose.grip = glm::mix(pose.grip, 0.6f, stoop);
        }
        for (int which = 0; which < 2; ++which) {
            // Folded, the wings still flick against the body, as a bird's do when it hops.
            pose.spread[which] = 0.06f + 0.89f * open;
            pose.beat[which] = 48 * wave(t, crowBeatSeconds, 0.75f) * open + 8 * (1 - open) * (1 - grounded) * down;
            pose.tipBend[which] = -20 * wave(t, crowBeatSeconds, 0.5f) - 10;
            if (flight.startled) pose.spread[which] = 0.06f + 0.94f * open;
        }
        return pose;
    });
}

std::vector<NamedClip> crowClips() {
    return {{"CrowIdle", {"figure/crow-idle", idle}},
            {"Attack", {"figure/crow-attack", attack}},
            {"Fly", {"figure/crow-fly", fly}},
            {"Peck", {"figure/crow-peck", peck}},
            {"CrowDead", {"figure/crow-dead", dead}}};
}

}  // namespace art::figures
