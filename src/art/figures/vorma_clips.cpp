/*
 * Builds the clips she uses in the house out of whole-body stances. The keyed clips copy and alter
 * stances, let through() join them by time into a Motion, and hand that to perform(), which makes
 * the ClipData on the skeleton of vormaBuild(). Some wrap the Motion in a lambda that lays breath,
 * shudder or a head shake over it. Stances are plain values copied from one another, so an edit to
 * an early one carries into those made from it. vormaClips() lists the clip functions under the
 * names the scripts use.
 */
#include "art/figures/vorma_clips.h"

#include "art/figures/vorma_gait.h"

namespace art::figures {
namespace {

using platform::ClipData;

// One loop is exactly one stride, after which vormaWalking() repeats itself, so the seam closes
// and a single event per loop is enough.
ClipData walk() {
    ClipData clip = perform(vormaBuild(), strideSeconds, true, vormaWalking);
    clip.events.push_back({leftFootfall * strideSeconds, std::string(footfallEvent)});
    return clip;
}

/// Slow, wet breaths, with fingers that never rest.
Stance breathing(Stance s, float seconds, float period) {
    s.back.x += 2 * wave(seconds, period);
    s.neck.x -= 2 * wave(seconds, period, 0.1f);
    s.jaw += 2.5f * wave(seconds, period, 0.6f);
    // Two waves multiplied: the fingers work at twice the rate of the breath, and swell and fade
    // with it. In a looping clip `period` must divide the length, as 2.5 divides 5 in idle() and 2
    // divides 6 in look(), or the loop would jump.
    s.clench += 0.25f * wave(seconds, period / 2) * wave(seconds, period, 0.2f);
    return s;
}

ClipData idle() {
    constexpr float length = 5;
    return perform(vormaBuild(), length, true, [](float t) {
        Stance s = breathing(vormaStanding(), t, length / 2);
        s.hips.x += 0.025f * wave(t, length);
        s.weapon.z += 0.08f * wave(t, length, 0.3f);
        // The gaze darts aside in 0.12 s, stays until 2.8 s and drifts back by 4.6 s. The two
        // ramps then cancel, so nothing is left of the offset when the loop restarts.
        s.gaze += Vec3(-2, 5, 13) * (ramp(1.6f, 1.72f, t) - ramp(2.8f, 4.6f, t));
        return s;
    });
}

// Spreads one turn over the body. For -62 degrees the gaze takes all of it, the back 0.42 of it
// (about -26, on top of its standing -7), the neck 0.2 and the pelvis 0.15. A negative `crouch`
// straightens her: -0.6 lifts the hips by 0.06.
Stance peering(float degrees, float tilt, float crouch) {
    Stance s = vormaStanding();
    s.hips += Vec3(degrees * 0.0012f, -0.1f * crouch, -0.08f * crouch);
    s.pelvis.y += degrees * 0.15f;
    s.back += Vec3(16 * crouch, degrees * 0.42f, 0);
    s.neck.y = degrees * 0.2f;
    s.gaze = {4, degrees, tilt};
    s.right.reach = {0.22f, -0.8f, 0.2f};
    s.weapon = {0.15f + degrees * 0.005f, 0.1f, 1};
    return s;
}

ClipData look() {
    constexpr float length = 6;
    const Motion body = through({{0, peering(0, 8, 0)},
                                 {0.4f, peering(5, 8, 0)},
                                 {1.1f, peering(-62, 4, 0.6f)},
                                 {2.1f, peering(-76, -14, 1)},
                                 {2.9f, peering(58, -4, 0.2f)},
                                 {3.9f, peering(72, 18, 0.8f)},
                                 {4.6f, peering(-8, 30, -0.5f)},
                                 {5.3f, peering(-12, 34, -0.6f)},
                                 {length, peering(0, 8, 0)}});
    return perform(vormaBuild(), length, true, [&](float t) {
        Stance s = breathing(body(t), t, 2);
        // The gaze is read 0.22 s ahead, so it reaches the key of 1.1 s at 0.88 s. Near the end
        // fmod wraps it round, 5.9 s reading from 0.12 s, which is smooth only because the first
        // and last keys are the same stance.
        s.gaze = body(std::fmod(t + 0.22f, length)).gaze;  // the head leads
        return s;
    });
}

ClipData lookBed() {
    Stance stooping = vormaStanding();
    stooping.hips = {0, -0.55f, -0.35f};
    stooping.pelvis.x = 35;
    stooping.back.x = 28;
    stooping.gaze = {35, 0, 15};
    stooping.left = {{-0.2f, -0.75f, 0.4f}, {-1, 0.3f, -0.6f}, {-40, -50, 0}};
    // A braced value replaces the whole arm, so a wrist left out goes back to its default.
    // Assigning `reach` alone, as leering does below, keeps the rest of the arm.
    stooping.right = {{0.25f, -0.7f, 0.2f}, {1, 0.3f, -0.6f}};
    stooping.weapon = {0.3f, -0.2f, 1};

    Stance down = stooping;
    down.hips = {0, -0.78f, -0.25f};
    down.pelvis = {92, 0, 0};
    down.back = {14, 0, 0};
    down.neck = {-22, 0, 0};
    down.gaze = {2, 0, 55};
    down.leftFoot = {{-0.2f, 0, -0.95f}, 65, -5};
    down.rightFoot = {{0.22f, 0, -1.05f}, 65, 8};
    down.left = {{-0.3f, -0.45f, 0.35f}, {-1, 0.8f, -0.4f}, {-60, -60, 0}};
    down.right = {{0.35f, -0.42f, 0.2f}, {1, 0.8f, -0.4f}};
    down.weapon = {0.35f, 0, 1};
    down.clench = -0.2f;

    Stance leering = down;
    leering.hips.z += 0.14f;
    leering.gaze.z = 78;
    leering.jaw = 16;
    leering.left.reach = {-0.12f, -0.36f, 0.95f};
    leering.clench = 0.2f;
    return perform(vormaBuild(), 2, false,
                   through({{0, vormaStanding()}, {0.35f, stooping}, {0.7f, down}, {1, down}, {1.4f, leering}}));
}

// One blow, each stance copied from the one before, except that glaring goes back to landed. The
// hips move forward 0.16 at a time, from -0.16 in wound to 0.32 in landed, while the turn of the
// back unwinds from 32 to -22 and follows through to -32.
ClipData hit() {
    Stance wound = vormaStanding();
    wound.hips = {0.08f, -0.04f, -0.16f};
    wound.pelvis = {-2, 16, 0};
    wound.back = {-8, 26, 6};
    wound.gaze = {14, 0, -6};
    wound.jaw = 10;
    wound.left = {{-0.1f, -0.2f, 0.85f}, {-1, -0.6f, 0}, {-25, -60, 0}};
    wound.right = {{0.3f, 0.66f, 0.15f}, {0.5f, -0.3f, 1}};
    wound.weapon = {0.1f, 0.75f, -0.6f};
    wound.clench = -0.3f;
    wound.leftFoot.at += Vec3(0, 0.1f, 0.2f);

    Stance coiled = wound;
    coiled.hips.z = 0;
    coiled.back.y = 32;
    coiled.right.reach = {0.3f, 0.78f, 0};
    coiled.weapon = {0.1f, 0.4f, -1};
    coiled.leftFoot.at.z = 0.55f;
    coiled.jaw = 18;

    Stance over = coiled;
    over.hips = {0, -0.1f, 0.16f};
    over.back = {8, 8, 0};
    over.right = {{0.2f, 0.72f, 0.58f}, {0.5f, -0.7f, 0.7f}};
    over.weapon = {0.2f, 1, -0.1f};
    // The left foot, off the floor since wound, is planted before the bat lands. The later stances
    // inherit this step, so the clip doesn't end in vormaStanding().
    over.leftFoot.at = {-0.2f, 0, 0.7f};

    Stance landed = over;
    landed.hips = {-0.05f, -0.2f, 0.32f};
    landed.pelvis = {10, -12, 0};
    landed.back = {20, -22, -5};
    landed.gaze = {2, 0, 8};
    landed.left = {{-0.45f, -0.65f, -0.1f}, {-0.5f, 0, -1}};
    landed.right = {{-0.08f, 0.12f, 1}, {0.5f, -1, 0}};
    landed.weapon = {-0.1f, 0.45f, 1};
    landed.rightFoot.heel = 25;
    landed.clench = 0.8f;

    Stance spent = landed;
    spent.hips.y = -0.27f;
    spent.back = {32, -32, -8};
    spent.right = {{-0.45f, -0.7f, 0.55f}, {0.6f, -0.6f, -0.6f}};
    spent.weapon = {-0.8f, -0.5f, 0.35f};

    Stance glaring = landed;
    glaring.back = {22, -8, -3};
    glaring.gaze = {3, 0, 16};
    glaring.jaw = 7;
    glaring.right = {{0.05f, -0.9f, 0.35f}, {1, 0, -1}};
    glaring.weapon = {-0.3f, -0.6f, 0.7f};
    return perform(vormaBuild(), 1.5f, false,
                   through({{0, vormaStanding()},
                            {0.17f, lifting(blend(vormaStanding(), wound, 0.5f))},
                            {0.33f, wound},
                            {0.45f, coiled},
                            {0.53f, over},
                            {0.6f, landed},
                            {0.76f, spent},
                            {1.3f, glaring}}));
}

/// Thrown back by something that has struck her high up.
Stance recoiling() {
    // The shared first reaction of arrowHit(), freezeTrap() and pepperHit(), reached within 0.16
    // s; an edit here changes all three.
    Stance s = vormaStanding();
    s.hips.z = -0.14f;
    s.back = {-12, 10, 4};
    s.neck.x = -10;
    s.gaze = {-28, 10, -8};
    s.jaw = 18;
    s.left = {{-0.5f, -0.35f, 0.45f}, {-0.6f, -1, -0.5f}, {-20, -40, 0}};
    s.right = {{0.55f, -0.6f, 0.25f}, {0.4f, -0.5f, -1}};
    s.weapon = {0.6f, 0.4f, 0.7f};
    s.clench = -0.4f;
    return s;
}

ClipData arrowHit() {
    Stance clutching = recoiling();
    clutching.back = {8, 14, 6};
    clutching.gaze = {-8, 22, 22};
    clutching.left = {{0.12f, -0.05f, 0.3f}, {-0.6f, -1, 0.3f}};
    clutching.right.reach = {0.4f, -0.92f, 0};
    clutching.weapon = {0.4f, -0.7f, 0.6f};
    clutching.clench = 0.5f;
    clutching.rightFoot.at = {0.3f, 0, -0.45f};
    clutching.hips = {0.14f, -0.1f, -0.25f};

    Stance reeling = clutching;
    reeling.hips = {-0.12f, -0.16f, -0.1f};
    reeling.back = {22, -10, 12};
    reeling.gaze = {10, -18, -20};
    reeling.jaw = 8;

    Stance sagging = reeling;
    sagging.hips = {0.03f, -0.45f, -0.15f};
    sagging.back = {38, 0, -8};
    sagging.gaze = {50, 5, 15};
    sagging.left.reach = {-0.1f, -0.98f, 0.1f};
    sagging.weapon = {0.3f, -0.4f, 0.8f};
    return perform(
        vormaBuild(), 2.4f, false,
        through({{0, vormaStanding()}, {0.14f, recoiling()}, {0.65f, clutching}, {1.5f, reeling}, {2.4f, sagging}}));
}

ClipData freezeTrap() {
    Stance rigid = recoiling();
    rigid.back = {14, -6, 0};
    rigid.gaze = {-4, 0, 14};
    rigid.left.reach = {-0.15f, 0, 0.85f};
    rigid.right.reach = {0.4f, -0.3f, 0.45f};
    rigid.weapon = {0.7f, 0.8f, 0.4f};
    rigid.clench = 0.1f;
    const Motion stiffening =
        through({{0, vormaStanding()}, {0.16f, recoiling()}, {0.8f, blend(recoiling(), rigid, 0.7f)}, {2, rigid}});
    return perform(vormaBuild(), 2.5f, false, [&](float t) {
        Stance s = stiffening(t);
        // The shaking fades in over 0.2 s, is at its full strength until 0.6 s and has died away
        // at 2 s, just as the rigid key is reached. The last half second is therefore still.
        const Vec3 shudder = tremor(t, 16) * ramp(0, 0.2f, t) * ramp(2, 0.6f, t);
        s.back += 3.0f * shudder;
        s.gaze += 5.0f * shudder;
        s.jaw += 6 * shudder.x;
        return s;
    });
}

ClipData pepperHit() {
    Stance doubled = vormaStanding();
    doubled.hips = {0, -0.18f, -0.22f};
    doubled.back = {40, 0, 0};
    doubled.gaze = {48, 0, 0};
    doubled.jaw = 14;
    doubled.left = {{0.2f, -0.18f, 0.48f}, {-0.6f, -1, 0}, {0, 30, 0}};
    doubled.clench = 0.3f;

    // With `side` at 1 the right hand reaches out to x = 0.75, and with -1 it crosses her body to
    // -0.45. The left hand shifts less, between 0.4 and 0, along with the turning face.
    const auto swiping = [&](float side) {
        Stance s = doubled;
        s.back = {20, 30 * side, 0};
        s.gaze = {30, 22 * side, 0};
        s.left.reach = {0.2f + 0.2f * side, 0.02f, 0.5f - 0.1f * side};
        s.right = {{0.15f + 0.6f * side, -0.25f, 0.55f - 0.25f * side}, {0.6f, -1, -0.3f}};
        s.weapon = {side, 0.3f, 0.45f};
        return s;
    };
    const Motion thrashing = through({{0, vormaStanding()},
                                      {0.15f, recoiling()},
                                      {0.55f, doubled},
                                      {1.1f, doubled},
                                      {1.5f, swiping(1)},
                                      {1.78f, swiping(-1)},
                                      {2.3f, doubled},
                                      {3, vormaStanding()}});
    return perform(vormaBuild(), 3, false, [&](float t) {
        Stance s = thrashing(t);
        // The shake has faded out by 3 s, so the clip ends exactly in the stance it started from.
        s.gaze.y += 14 * wave(t, 0.33f) * ramp(0.3f, 0.6f, t) * ramp(3, 2.4f, t);
        return s;
    });
}

}  // namespace

// The names are views, so they must point at text that outlives the table, as literals do.
std::vector<NamedClip> vormaClips() {
    return {{"Walk", {"vorma/walk", walk}},
            {"idle", {"vorma/idle", idle}},
            {"Look", {"vorma/look", look}},
            {"lookBed", {"vorma/look_bed", lookBed}},
            {"Hit", {"vorma/hit", hit}},
            {"arrowHit", {"vorma/arrow_hit", arrowHit}},
            {"freezeTrap", {"vorma/freeze_trap", freezeTrap}},
            {"pepperHit", {"vorma/pepper_hit", pepperHit}}};
}

}  // namespace art::figures
