/*
 * Turns one stance into joint poses on a rig, and records a motion as a clip by doing so at each
 * moment sampled. The trunk is posed first, then the feet, the arms, and last the weapon and
 * fingers, because each reach starts from joints that the earlier steps have moved.
 */
#include "art/figures/stance.h"

namespace art::figures {
namespace {

using namespace platform;

void plant(Rig& rig, const Build& build, const Stance::Foot& foot, int side) {
    // The foot rolls about the toe when the heel is up, otherwise about a point 0.08 behind the
    // ankle. With no roll or turn the pivot cancels out, and the ankle's target is simply foot.at
    // plus its modelled height.
    const Vec3 pivot = foot.heel > 0 ? toe : Vec3(0, 0, -0.08f), ankle{0, build.at[bone::footLeft].y, 0};
    const Quat turn = aroundAxis(axis::up, foot.turn), roll = aroundAxis(axis::right, foot.heel);
    rig.reach(bone::footLeft + side, foot.at + turn * (pivot + roll * (ankle - pivot)), turn * Vec3(0, 0.1f, 1));
    rig.orient(bone::footLeft + side, turn * roll);
    const Quat shin = rig.pose(bone::shinLeft + side).rotation;
    rig.aim(bone::hemLeft + side, axis::down, shin * axis::down, 0.9f);
}

void place(Rig& rig, const Stance::Arm& arm, int side) {
    rig.shift(bone::armLeft + side, {0, 0.07f * ramp(-0.4f, 0.7f, arm.reach.y), 0});  // the shoulder rises with the arm
    // The shoulder is read after its shift, so raising it carries the wrist's target up too.
    rig.reach(bone::handLeft + side, rig.pose(bone::armLeft + side).position + arm.reach, arm.elbow);
    rig.bend(bone::handLeft + side, arm.wrist);
}

void strike(Rig& rig, const Build& build, const Stance& stance) {
    rig.shift(bone::hips, stance.hips);
    rig.bend(bone::hips, stance.pelvis);
    // The two shares add up to the whole bend: a back of 20 gives the spine 9 and the chest 11.
    rig.bend(bone::spine, stance.back * 0.45f);
    rig.bend(bone::chest, stance.back * 0.55f);
    rig.bend(bone::neck, stance.neck);
    rig.orient(bone::head, fromEuler(stance.gaze));
    rig.bend(bone::jaw, {stance.jaw, 0, 0});
    plant(rig, build, stance.leftFoot, 0);
    plant(rig, build, stance.rightFoot, bone::side);
    place(rig, stance.left, 0);
    place(rig, stance.right, bone::side);
    // Turns the hand until the weapon's own forward axis, as it sits in the grip, points along
    // stance.weapon. It must follow place(), which bends this same hand.
    rig.aim(bone::handRight, weaponPlacement(build).pose.rotation * axis::forward, stance.weapon);
    rig.bend(bone::fingers, {0, 0, 55 * stance.clench});
    rig.bend(bone::fingertips, {0, 0, 70 * stance.clench});
}

}  // namespace

ClipData perform(const Build& build, float length, bool loops, const Motion& motion) {
    const Vec3 link = build.at[bone::tress2] - build.at[bone::tress1], hem{0, -0.6f, 0};
    // Hair that hangs behind lies on the back when she bends; hair in front swings free.
    const float droop = link.z > 0 ? 0.85f : 0.1f;
    return record(build.skeleton(), {.length = length,
                                     .loops = loops,
                                     .pose = [&](Rig& rig, float seconds) { strike(rig, build, motion(seconds)); },
                                     .danglers = {{bone::tress1, link, droop, 2.6f},
                                                  {bone::tress2, link, droop, 2},
                                                  {bone::tress3, link, droop, 1.6f},
                                                  {bone::hemLeft, hem, 0, 4.5f},
                                                  {bone::hemRight, hem, 0, 4.5f}}});
}

}  // namespace art::figures
