/*
 * Computes the car's motions as formulas of time, wrapped in recipes that turn them into clips.
 * Drives share `run`, which ends a little short of the obstacle, and the next drive starts from
 * that point so that clips follow each other without a jump. Knocks and wobbles come from `ring`,
 * which is zero until its moment and can therefore simply be added to a motion. Poses depend on
 * nothing but the time and the captured parameters, so they can be sampled in any order.
 */
#include "art/car/clips.h"

#include <fmt/format.h>

#include "platform/core/random.h"

namespace art::car::clips {
namespace {

using namespace platform;
using glm::mix;
using glm::smoothstep;

constexpr float chargeSeconds = 1.45f, settleSeconds = 0.7f;

ClipRecipe posing(const std::string& name, float length, std::function<Pose(float)> pose) {
    // Captures by value, because the recipe runs after the arguments of this call are gone.
    return {"car/" + name, [=] {
                ClipData clip;
                clip.length = length;
                return clip.pose("", pose);
            }};
}

/// A swing that starts from nothing and dies away.
float ring(float time, float hertz, float decay) {
    return time <= 0 ? 0 : std::sin(2 * pi * hertz * time) * std::exp(-decay * time);
}

/// Gathers speed from `from`, hits something at `to` after `seconds`, and rocks on its springs.
Pose run(float from, float to, float seconds, float time) {
    // Before the impact `after` is negative, which keeps the rebound and the rocking at zero;
    // afterwards `share` stays at 1.
    const float share = std::clamp(time / seconds, 0.0f, 1.0f), after = time - seconds, way = to > from ? 1.0f : -1.0f;
    // The car comes to rest 0.15 short of `to`, on the side it came from.
    const float rebound = 0.15f * smoothstep(0.0f, 0.3f, after);
    // At 2.15 hertz the 0.7 seconds of settling hold almost exactly one and a half swings, so the
    // clip ends level. The second term tilts the car during the run and is zero at both ends of
    // it.
    const float pitch = 2.5f * ring(after, 2.15f, 5) - 1.3f * std::sin(pi * share);
    return {{0, 0, mix(from, to, std::pow(share, 1.6f)) - way * rebound}, fromEuler({way * pitch, 0, 0})};
}

ClipRecipe backing(const std::string& name, float from, float seconds) {
    constexpr float findingGear = 0.5f;
    // Time is negative while the gear is found, and `run` then holds the car at `from`.
    return posing(name, findingGear + seconds + settleSeconds,
                  [=](float time) { return run(from, backStop, seconds, time - findingGear); });
}

Pose charge(float time) {
    // Starts at -3.95, where backing comes to rest, and in turn settles at 10.9, where `reverse`
    // starts.
    return run(backStop + 0.15f, frontStop, chargeSeconds, time);
}

Pose flyingLump(int number, float time) {
    // Seeded afresh for each sample, so a lump gets the same throw at every time. Adding or
    // reordering draws changes all the throws.
    Random random(std::uint64_t(number) + 1);
    const Vec3 start{random.between(-2.2f, 2.2f), random.between(0.4f, 3.8f), -0.8f};
    const Vec3 speed{start.x * random.between(0.4f, 1.3f), random.between(0.5f, 4.0f), -random.between(2.0f, 10.0f)};
    const Vec3 spin{random.between(-500.0f, 500.0f), random.between(-300.0f, 300.0f), random.between(-400.0f, 400.0f)};
    constexpr float gravity = 12, resting = 0.09f;
    // The later root of the fall to the resting height: from 1.09 with an upward speed of 1 it is
    // (1 + 5) / 12 = 0.5 seconds. The lowest start, 0.4, is above resting, so the root is real.
    const float landing = (speed.y + std::sqrt(speed.y * speed.y + 2 * gravity * (start.y - resting))) / gravity;
    const float flown = std::min(time, landing), skid = 0.12f * smoothstep(0.0f, 0.4f, time - landing);
    // Sliding on counts as up to 0.12 seconds more of flight; the height this gives is replaced in
    // the next line.
    Vec3 at = start + speed * (flown + skid);
    at.y = start.y + speed.y * flown - gravity * flown * flown / 2 + 0.4f * std::abs(ring(time - landing, 1.6f, 7));
    // The tumbling reaches zero at the landing, so a lump comes down flat, with only a turn about
    // y left.
    return {at, fromEuler(spin * (flown - landing) + Vec3(0, spin.x, 0))};
}

}  // namespace

ClipRecipe firstReverse() {
    return backing("first_reverse", 0, 1.8f);
}

ClipRecipe reverse() {
    return backing("reverse", frontStop - 0.15f, 2.8f);
}

ClipRecipe forward() {
    return posing("forward", chargeSeconds + settleSeconds, charge);
}

ClipRecipe escape() {
    return posing("escape", chargeSeconds + 3.3f, [](float time) {
        const float after = time - chargeSeconds;
        if (after < 0) return charge(time);
        // Zero at the impact, so it joins the charge. The speed there is 2.2 * 4 + 3.4 = 12.2,
        // against about 16.6 before: the wall costs some of it, and the car then picks up again.
        const float gone = 2.2f * (1 - std::exp(-4 * after)) + 3.4f * after + 1.45f * after * after;
        const float bounce = ring(after, 1.3f, 1.3f), swerve = ring(after, 0.45f, 0.6f);
        return Pose{{0.35f * swerve, 0.22f * std::abs(bounce), frontStop + gone},
                    fromEuler({-4 * bounce, 5 * swerve, 3 * ring(after, 0.9f, 1)})};
    });
}

ClipRecipe jolt(float direction) {
    // The direction is part of the name, which keeps the two clips apart.
    return posing(fmt::format("jolt_{}", direction), 0.9f, [=](float time) {
        const float swing = direction * ring(time, 1.67f, 5);
        return Pose{{0, -0.1f * std::abs(swing), 0.42f * swing}, fromEuler({26 * swing, 0, 4 * ring(time, 5, 6)})};
    });
}

ClipRecipe lid(float degrees, bool opening) {
    return posing(fmt::format("lid_{}_{}", degrees, opening), 0.9f, [=](float time) {
        // Opening overshoots and swings back to exactly 1 at the end. Closing gathers speed like a
        // fall: half shut after 0.5 seconds, shut after 0.71, and held there by the maximum.
        const float open = opening ? smoothstep(0.0f, 0.6f, time) + 0.05f * ring(time - 0.5f, 2.5f, 6)
                                   : std::max(0.0f, 1 - time * time / 0.5f);
        return Pose{Vec3(0), fromEuler({degrees * open, 0, 0})};
    });
}

ClipRecipe fillerCap(bool opening) {
    return posing(fmt::format("filler_cap_{}", opening), 0.6f, [=](float time) {
        const float share = opening ? time / 0.6f : 1 - time / 0.6f;
        // The cap drops only in the second half of the twist. Putting it back runs the same path
        // in reverse.
        return Pose{{0.06f * share, -0.28f * smoothstep(0.5f, 1.0f, share), 0}, fromEuler({270 * share, 0, 0})};
    });
}

ClipRecipe shutterRising() {
    return {"car/shutter_rising", [] {
                ClipData clip;
                clip.length = 2.3f;
                // Squashes the shutter to 0.07 of its height instead of moving it; whatever lies
                // at the node's origin stays in place.
                return clip.resize("", [](float time) { return Vec3(1, 1 - 0.93f * smoothstep(0.1f, 2.3f, time), 1); });
            }};
}

ClipRecipe bricksFlying() {
    return {"car/bricks_flying", [] {
                ClipData clip;
                clip.length = 2.2f;
                for (int number = 0; number < lumpCount; ++number)
                    clip.pose(fmt::format("Lump{}", number), [=](float time) { return flyingLump(number, time); });
                return clip;
            }};
}

ClipRecipe escapeShot() {
    return posing("escape_shot", 12, [](float time) {
        const float retreat = smoothstep(0.0f, 2.4f, time), creep = smoothstep(3.0f, 11.0f, time);
        const Vec3 eye{mix(-3.6f, -1.2f, creep), mix(1.1f, 1.9f, creep), -11.5f - 5 * retreat + 6.5f * creep};
        // The gaze follows the car out to z -11 and then returns to the hole. The eye stays at x
        // -1.2 or beyond while the subject is at 0, so the direction between them can't vanish.
        const float followed = smoothstep(0.4f, 2.2f, time) * (1 - smoothstep(2.3f, 3.8f, time));
        const Vec3 subject{0, mix(2.3f, 1.3f, followed), -1 - 10 * followed};
        const Vec3 shake = Vec3(ring(time, 9, 3), ring(time, 7, 3), ring(time, 5, 3)) * 1.6f;
        return Pose{eye, lookRotation(subject - eye) * fromEuler(shake)};
    });
}

ClipRecipe pursuit(float pace) {
    return {"car/pursuit", [=] {
                ClipData clip;
                clip.length = 6.6f;
                const float halt = clip.length - 0.1f;
                clip.events.push_back({halt, std::string(haltEvent)});
                return clip.pose("", [=](float time) {
                    // Counted back from the halt, so she stops at -4.5 at any pace: at 1.5 she
                    // starts from 5.25.
                    return Pose{{0, 0, -4.5f + pace * std::max(0.0f, halt - time)}, fromEuler({0, 180, 0})};
                });
            }};
}

ClipRecipe comingRound() {
    return posing("coming_round", 21, [](float time) {
        const float up = smoothstep(2.5f, 7.5f, time), panic = smoothstep(13.0f, 19.0f, time);
        // These factors are radians per second, not hertz as in `ring`. Their uneven ratios keep
        // the movement from visibly repeating.
        const Vec3 sway{std::sin(time * 1.3f), 2 * std::sin(time * 0.7f), std::sin(time * 0.9f)};
        const Vec3 struggle{std::sin(time * 8), std::sin(time * 5.3f), 2 * std::sin(time * 6.1f)};
        // Halfway up, at 5 seconds, the eye is at 1.075 with 31 degrees of roll left. The sway
        // runs throughout, and the struggle grows from 13 seconds on.
        return Pose{{0, mix(0.4f, 1.75f, up), 0},
                    fromEuler(Vec3(mix(-6.0f, 2.0f, up), 0, 62 * (1 - up)) + 1.5f * sway + 1.3f * panic * struggle)};
    });
}

}  // namespace art::car::clips
