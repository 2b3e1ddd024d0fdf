/*
 * Makes each clip from a function of time: body clips work out a `Stance` for the moment, from
 * waves or by passing through keyed stances, and `performHeadless` records it. All the stances
 * grow from `upright()`, directly or as copies of one that did, so a change there is felt in all
 * four body clips. The head's motion is made apart in `twitches`, so that it can run alongside any
 * of them.
 */
#include "art/figures/merovel.h"
#include "art/figures/stance.h"

namespace art::figures {
namespace {

using namespace platform;

// The whole figure is performed first, then the tracks aimed at the head joint are struck out,
// since a track left there would contend with `merovelHeadClip`. Bends of the neck, as in `hurt`,
// are not touched.
ClipData performHeadless(float length, bool loops, const Motion& motion) {
    ClipData clip = perform(merovelBuild(), length, loops, motion);
    std::erase_if(clip.tracks, [](const ClipTrack& track) { return track.target == bone::names[bone::head]; });
    return clip;
}

/// As if hung from a hook.
Stance upright() {
    return {.hips = {0, -0.01f, 0},
            .back = {-4, 0, 0},
            .left = {{-0.17f, -1.05f, 0.04f}, {-0.2f, 0, -1}, {0, -40, 0}},
            .right = {{0.2f, -1.04f, 0.02f}, {0.2f, 0, -1}},
            .weapon = {0.25f, -0.66f, 0.7f},
            .clench = -0.15f};
}

/// She sways as weed does under water.
ClipData idle() {
    // Periods of 5 and 2.5 s both fit whole into the 5 s clip; one that did not would make her
    // jump at the seam.
    return performHeadless(5, true, [](float t) {
        Stance s = upright();
        s.hips.x = 0.03f * wave(t, 5);
        s.back += Vec3(1.5f * wave(t, 5, 0.4f), 0, 2.5f * wave(t, 5, 0.15f));
        s.left.reach.x += 0.05f * wave(t, 5, 0.3f);
        s.clench += 0.2f * wave(t, 2.5f);
        return s;
    });
}

ClipData walk() {
    constexpr float length = merovelStrideSeconds;
    return performHeadless(length, true, [](float t) {
        Stance s = upright();
        s.hips = {0.015f * wave(t, length, 0.25f), -0.035f, 0.12f};
        s.pelvis = {3, 5 * wave(t, length), 0};
        // The back turns against the pelvis by the same 5 degrees, which keeps her shoulders from
        // swinging with her hips.
        s.back.y = -5 * wave(t, length);
        // The wave has no delay, so the left foot is foremost at 0.25 of the stride, 0.35 s in,
        // and the right, its negative, at 0.75. `merovelLeftFootfall` and `merovelRightFootfall`
        // rest on this.
        s.leftFoot.at.z = merovelReach * wave(t, length);
        s.rightFoot.at.z = -s.leftFoot.at.z;
        s.left.reach = {-0.22f, -1, -0.12f - 0.04f * wave(t, length, 0.1f)};
        s.weapon.x += 0.04f * wave(t, length, 0.3f);
        return s;
    });
}

ClipData attack() {
    Stance raised = upright();
    raised.back = {-14, 24, 0};
    raised.left = {{-0.15f, 0.3f, 1}, {-1, -1, 0}, {-20, -60, 0}};
    raised.right = {{0.25f, 0.88f, 0.1f}, {0.5f, -0.3f, 1}};
    raised.weapon = {0, 0.5f, -0.9f};

    // A copy of `raised`, so whatever is not set again here, such as the left arm, stays as it was
    // there. `spent` follows `landed` in the same way.
    Stance over = raised;
    over.back = {0, 6, 0};
    over.right.reach = {0.2f, 0.8f, 0.6f};
    over.weapon = {0.2f, 1, 0.1f};

    Stance landed = upright();
    landed.hips = {0, -0.1f, 0.3f};
    landed.back = {14, -24, 0};
    landed.leftFoot.at.z = 0.5f;
    landed.left = {{-0.45f, -0.55f, 0.6f}, {-1, -0.6f, -0.4f}};
    landed.right = {{-0.1f, 0, 1.02f}, {0.5f, -1, 0}};
    landed.weapon = {-0.15f, 0, 1};

    Stance spent = landed;
    spent.left.reach = {-0.45f, -0.85f, -0.1f};
    spent.back = {22, -34, 0};
    spent.right = {{-0.4f, -0.75f, 0.6f}, {0.6f, -0.6f, -0.6f}};
    spent.weapon = {-0.7f, -0.6f, 0.4f};
    // The first and last keys are both `upright()`, which closes the loop. The blow itself takes
    // only 0.15 s, from `raised` at 0.45 to `landed` at 0.6.
    ClipData clip = performHeadless(1.2f, true,
                                    through({{0, upright()},
                                             {0.18f, lifting(blend(upright(), raised, 0.5f))},
                                             {0.34f, blend(raised, over, 0.1f)},
                                             {0.45f, raised},
                                             {0.53f, over},
                                             {0.6f, landed},
                                             {0.75f, spent},
                                             {1.2f, upright()}}));
    // These times are tied to the keys by hand: 0.6 is the key of `landed`, so moving that key
    // means moving its event.
    clip.events.push_back({0.36f, std::string(swingEvent)});
    clip.events.push_back({0.6f, std::string(bladeLandsEvent)});
    return clip;
}

ClipData hurt() {
    Stance broken = upright();
    broken.hips = {0, -0.1f, 0.12f};
    broken.pelvis.x = -14;
    broken.back = {-48, 10, 8};
    broken.neck.x = -25;
    broken.left.reach = {-0.75f, -0.5f, -0.2f};
    broken.right.reach = {0.7f, -0.65f, -0.2f};
    broken.weapon = {0.8f, -0.5f, 0.3f};
    broken.clench = 0.7f;
    const Stance half = blend(broken, upright(), 0.5f);
    // The repeated `half` holds her still from 1.1 to 1.6 s, between two quick jerks of 0.1 and
    // 0.15 s.
    const Motion jerks = through({{0, upright()},
                                  {0.15f, broken},
                                  {1, blend(broken, half, 0.2f)},
                                  {1.1f, half},
                                  {1.6f, half},
                                  {1.75f, upright()}});
    ClipData clip = performHeadless(2, false, [&](float t) {
        Stance s = jerks(t);
        // The shaking swells over the first 0.2 s and dies away between 1.4 and 1.9, so it adds
        // nothing at either end of the clip.
        s.back += 3.0f * tremor(t, 14) * ramp(0, 0.2f, t) * ramp(1.9f, 1.4f, t);
        return s;
    });
    clip.events.push_back({0.12f, std::string(painEvent)});
    return clip;
}

ClipData twitches() {
    struct Twitch {
        float from, to;
        Vec3 degrees;
    };
    // In order of time and without overlap, counting the easing below: the third twitch is gone at
    // 2.4 + 0.09 = 2.49 s, just as the fourth begins at 2.55 - 0.06. Twitches that overlapped
    // would add up.
    static constexpr Twitch table[]{{0.5f, 0.62f, {0, 20, 14}},
                                    {0.8f, 1.7f, {6, -8, -34}},
                                    {2.3f, 2.4f, {-22, 0, 6}},
                                    {2.55f, 2.62f, {-14, 12, 0}},
                                    {3.1f, 3.7f, {10, 38, 20}}};
    ClipData clip{.length = 4.3f, .loops = true};
    clip.turn("", [](float t) {
        Vec3 degrees{4, 0, 0};
        for (const Twitch& twitch : table) {
            // Eases in over 0.06 s and out over 0.09. The first twitch thus starts at 0.44 s, is
            // full from 0.5 to 0.62 and is over by 0.71. The tremor is scaled by it too, so
            // between twitches the head keeps still at its 4 degree tilt.
            const float held = ramp(twitch.from - 0.06f, twitch.from, t) * ramp(twitch.to + 0.09f, twitch.to, t);
            degrees += (twitch.degrees + 5.0f * tremor(t, 19)) * held;
        }
        return fromEuler(degrees);
    });
    return clip;
}

}  // namespace

std::vector<NamedClip> merovelClips() {
    return {{"idle", {"merovel/idle", idle}},
            {"Walk", {"merovel/walk", walk}},
            {"attack", {"merovel/attack", attack}},
            {"hurt", {"merovel/hurt", hurt}}};
}

NamedClip merovelHeadClip() {
    return {"ManiacHeadAnim", {"merovel/twitches", twitches}};
}

}  // namespace art::figures
