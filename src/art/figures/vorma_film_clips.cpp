/*
 * Builds her clips for the closing films from keyed stances joined by through() and sampled by
 * perform(). gloating() and atTheRope() are stances with a parameter, shared so that separate
 * clips fit together. The push is the intricate one: it blends the acting of waitAndShove() with
 * vormaWalking(), carries her forward itself and works out its footfall events from the same
 * tempo.
 */
#include "art/figures/vorma_clips.h"
#include "art/figures/vorma_gait.h"

namespace art::figures {
namespace {

using platform::ClipData;

/// Bent over someone low in front of her.
Stance gloating(float tilt) {
    Stance s = vormaStanding();
    s.hips = {0, -0.14f, -0.18f};
    s.pelvis.x = 20;
    s.back.x = 26;
    s.gaze = {42, 0, tilt};
    s.jaw = 8;
    s.weapon.y = -0.45f;
    return s;
}

ClipData lastBlow() {
    Stance raised = vormaStanding();
    raised.back = {-10, 6, 0};
    raised.gaze = {42, 0, 0};
    raised.jaw = 18;
    raised.right = {{-0.2f, 0.8f, 0.15f}, {0.6f, -0.2f, 1}};
    raised.left = {{0.22f, 0.72f, 0.22f}, {-0.6f, -0.2f, 1}};
    raised.weapon = {0, 0.2f, -1};
    raised.clench = 1;

    Stance over = raised;
    over.back.x = 20;
    over.right = {{-0.22f, 0.45f, 0.85f}, {0.5f, -1, 0.4f}};
    over.left = {{0.22f, 0.35f, 0.8f}, {-0.5f, -1, 0.4f}};
    over.weapon = {0, 1, 0.3f};

    // Starts afresh from gloating(), so the grip and open jaw of the raised stances have to be set
    // again.
    Stance landed = gloating(0);
    landed.hips.y = -0.4f;
    landed.back.x = 42;
    landed.right = {{-0.26f, -0.8f, 0.55f}, {1, 0, -0.3f}};
    landed.left = {{0.26f, -0.72f, 0.45f}, {-1, 0, -0.3f}};
    landed.weapon = {0, -0.6f, 0.8f};
    landed.clench = 1;
    landed.jaw = 18;
    return perform(vormaBuild(), 2.7f, false,
                   through({{0, gloating(8)},
                            {0.6f, gloating(22)},
                            {1.2f, lifting(blend(gloating(8), over, 0.6f))},
                            {1.65f, blend(raised, over, 0.2f)},
                            {1.95f, raised},
                            {2.2f, over},
                            {2.4f, landed}}));
}

/// Her left hand is on the guillotine's rope, `drop` below where she took it.
Stance atTheRope(float drop) {
    Stance s = vormaStanding();
    s.hips.y -= 0.15f * drop;
    s.gaze = {32, 0, 18};
    s.jaw = 6 + 12 * drop;
    // Turns a fixed place into a reach from the left shoulder, giving (-0.38, 0.29, 0.55) at drop
    // 0. The numbers subtracted are fitted to this stance and don't follow it: altering the hips
    // or back, here or in vormaStanding(), takes her hand off the grip.
    s.left = {guillotineGrip - Vec3(-0.22f, 2.61f + 0.68f * drop, 0.25f), {-1, -0.7f, -0.3f}};
    s.clench = 1;
    return s;
}

ClipData leer() {
    return perform(vormaBuild(), 2.1f, false,
                   through({{0, vormaStanding()}, {0.6f, gloating(-6)}, {1.3f, gloating(28)}, {2.05f, atTheRope(0)}}));
}

// Begins in the stance where leer() ends, so the two can be played in a row. The negative drop
// lifts her hand a little before the haul, and the last key lets it spring back from 0.98 to 0.9.
ClipData pullRope() {
    return perform(
        vormaBuild(), 1.2f, false,
        through({{0, atTheRope(0)}, {0.1f, atTheRope(-0.06f)}, {0.35f, atTheRope(0.98f)}, {0.6f, atTheRope(0.9f)}}));
}

constexpr float setsOut = 17.5f, arrives = 23.5f;

/// What she does before and after her walk.
Motion waitAndShove() {
    // The copies are made before watching is altered, so laughing and drawn start from the plain
    // standing pose.
    Stance watching = vormaStanding(), laughing = watching, drawn = watching;
    watching.gaze.z = -22;
    laughing.back.x = 0;
    laughing.gaze = {-22, 0, 6};
    laughing.jaw = 12;
    drawn.hips = {0, -0.12f, -0.2f};
    drawn.back = {10, -30, 0};
    drawn.left = {{-0.15f, -0.2f, 0.2f}, {-0.6f, -0.5f, -1}, {-50, -60, 0}};
    drawn.clench = -0.4f;

    Stance shoving = drawn;
    shoving.hips = {0, -0.2f, 0.3f};
    shoving.back = {26, 22, 0};
    shoving.left.reach = {0.15f, -0.05f, 1.03f};
    shoving.leftFoot.at.z = 0.65f;
    shoving.jaw = 18;

    Stance peering = gloating(16);
    peering.hips.z = 0.25f;
    // Keeps the foot where the shove planted it; otherwise it would slide back as she bends.
    peering.leftFoot = shoving.leftFoot;
    return through({{0, vormaStanding()},
                    {5, vormaStanding()},
                    {9, watching},
                    {14.6f, watching},
                    {15.2f, laughing},
                    {16.6f, laughing},
                    {setsOut, vormaStanding()},
                    {24.2f, vormaStanding()},
                    {25.25f, drawn},
                    {25.5f, shoving},
                    {25.9f, shoving},
                    {27, peering}});
}

ClipData push() {
    // Walking time per second of clip: 6.12 / 1.7 is 3.6 s of walking, spread over 6 s, which
    // gives 0.6.
    constexpr float tempo = pushApproach / vormaPace / (arrives - setsOut);
    ClipData clip = perform(vormaBuild(), 28, false, [acting = waitAndShove()](float t) {
        const float walked = glm::clamp(t - setsOut, 0.0f, arrives - setsOut) * tempo;
        const float walking = ramp(setsOut - 0.3f, setsOut + 0.3f, t) * ramp(arrives + 0.3f, arrives - 0.3f, t);
        // She stands in the acting while the walk takes over, from 17.2 to 17.8 s, and again as it
        // fades out around 23.5 s. The walk starts 0.3 of a stride in.
        Stance s = blend(acting(t), vormaWalking(walked + 0.3f * strideSeconds), walking);
        const float cackle = wave(t, 0.24f) * ramp(14.9f, 15.2f, t) * ramp(17.2f, 16.2f, t);
        s.back.x += 1.5f * wave(t, 2.8f) + 2.5f * cackle;
        s.jaw += 6 * cackle;
        // Hips and feet must all move by the same amount or the legs would stretch. The offset is
        // -6.12 before she sets out, -3.06 at 20.5 s and 0 on arrival; as it comes from `walked`,
        // like the steps, her planted feet don't slide.
        for (Vec3* place : {&s.hips, &s.leftFoot.at, &s.rightFoot.at}) place->z += walked * vormaPace - pushApproach;
        return s;
    });
    // Starting 0.3 into a stride, she brings the left foot down first after another 0.7 plus
    // leftFootfall. The two numbers must add up to 1, or sound and foot drift apart. Dividing by
    // tempo turns walking time back into clip time.
    for (float stride = 0.7f + leftFootfall; stride < 3; ++stride) {
        clip.events.push_back({setsOut + stride * strideSeconds / tempo, std::string(footfallEvent)});
    }
    return clip;
}

}  // namespace

std::vector<NamedClip> vormaFilmClips() {
    return {{"VormaEnd", {"vorma/last_blow", lastBlow}},
            {"VormaLooking", {"vorma/leer", leer}},
            {"VormaPullGiljotin", {"vorma/pull_rope", pullRope}},
            {"VormaPush", {"vorma/push", push}}};
}

}  // namespace art::figures
