/*
 * Keeps a figure's feet from sliding over the ground while its walking and standing clips play.
 * beforeClips compares the body with the last frame and sets the walking clip's tempo to suit;
 * once the clips have posed the figure, afterClips asks place where each foot belongs and bends
 * the legs there with reach. Each leg's Hold in legs_ lasts from frame to frame and says whether
 * the foot is held at a spot, fading back to the clip or left to it. The order matters, because
 * the second pass uses the body_ and jumped_ that the first one stored.
 */
#include "platform/animation/planted_feet.h"

#include <utility>

#include "platform/animation/animation.h"
#include "platform/animation/clip_animation.h"
#include "platform/application.h"

namespace platform {

namespace {

/// The least turn that takes the direction `from` to `to`.
Quat fromTo(Vec3 from, Vec3 to) {
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float along = glm::dot(from, to);
    // For opposite directions the formula below shrinks to nothing, so a half turn about some axis
    // square to the direction stands in for it.
    if (along < -0.9999f) {
        const Vec3 across = std::abs(from.x) < 0.9f ? axis::right : axis::up;
        return Quat(0, glm::normalize(glm::cross(from, across)));
    }
    // Normalizing this halves the angle, as a quaternion needs: at 90 degrees both parts have
    // length 1 and become 0.707.
    return glm::normalize(Quat(1 + along, glm::cross(from, to)));
}

/// Degrees about the vertical, from +z toward +x.
float headingOf(const Quat& rotation) {
    const Vec3 ahead = rotation * axis::forward;
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

Quat yawOf(const Quat& rotation) {
    return aroundAxis(axis::up, headingOf(rotation));
}

float smooth(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

/// Turns a joint, drawn at `drawn`, by `turn` in the world.
void turnJoint(SceneObject& joint, const Pose& drawn, const Quat& turn) {
    // The drawn rotation is the parent's times the local one, so this product makes the new drawn
    // rotation equal turn times the old.
    joint.setLocalRotation(joint.localRotation() * glm::conjugate(drawn.rotation) * turn * drawn.rotation);
}

/// Bends the leg so that its ankle comes as near `target` as it reaches, the knee pointing as the clip points it, and
/// gives the foot the turn `foot` in the world.
void reach(const PlantedFeet::Leg& leg, const Pose& hip, const Pose& knee, const Pose& ankle, Vec3 target,
           const Quat& foot) {
    const float upper = glm::distance(hip.position, knee.position),
                lower = glm::distance(knee.position, ankle.position);
    const Vec3 toTarget = target - hip.position;
    float span = glm::length(toTarget);
    if (span < 1e-4f || upper < 1e-4f || lower < 1e-4f) return;
    const Vec3 way = toTarget / span;
    // The limits keep a triangle of thigh, shin and span possible, and stop just short of a
    // straight leg. With two bones of 0.4 the span may reach 0.7996.
    span = std::clamp(span, std::abs(upper - lower) + 1e-3f, (upper + lower) * 0.9995f);

    Vec3 bend = knee.position - hip.position;
    bend -= way * glm::dot(bend, way);
    // A straight leg shows no side to which its knee bends, so the hip's forward direction serves,
    // less its part along the way to the target.
    if (glm::length(bend) < 1e-4f)
        bend = hip.rotation * axis::forward - way * glm::dot(hip.rotation * axis::forward, way);
    bend = unitOrZero(bend);
    // The law of cosines gives the angle at the hip: with both bones and the span at 0.4 the
    // cosine is 0.5, and the thigh leaves the line to the target by 60 degrees.
    const float cosine = std::clamp((upper * upper + span * span - lower * lower) / (2 * upper * span), -1.0f, 1.0f);
    const Vec3 newKnee = hip.position + (way * cosine + bend * std::sqrt(1 - cosine * cosine)) * upper;

    const Quat thighTurn = fromTo(knee.position - hip.position, newKnee - hip.position);
    turnJoint(*leg.thigh, hip, thighTurn);
    // Turning the thigh has carried the shin along, so the poses passed in no longer hold for the
    // knee and ankle; their new places are worked out here.
    const Pose shinNow{newKnee, thighTurn * knee.rotation};
    const Vec3 ankleNow = newKnee + thighTurn * (ankle.position - knee.position);
    const Quat shinTurn = fromTo(ankleNow - newKnee, hip.position + way * span - newKnee);
    turnJoint(*leg.shin, shinNow, shinTurn);
    // The shin's new rotation in the world is taken off to make the foot's local one, so the foot
    // must be a direct child of the shin.
    leg.foot->setLocalRotation(glm::conjugate(shinTurn * shinNow.rotation) * foot);
}

}  // namespace

void PlantedFeet::onEnable() {
    auto& listed = app().animation().feet_;
    if (std::ranges::none_of(listed, [this](const Ref<PlantedFeet>& feet) { return feet.pointer() == this; }))
        listed.emplace_back(this);
    legs_.assign(legs.size(), {});
    // The stored body pose may be old, so the first frame after this only records a new one and
    // measures nothing.
    seen_ = false;
    groundSpeed_ = 0;
}

void PlantedFeet::onDisable() {
    // Without this the walking clip would keep the last tempo set for it. hasClip is asked first
    // because setTempo notes a missing name.
    if (ClipAnimation* animation = clips(); animation && !walking.empty() && animation->hasClip(walking))
        animation->setTempo(walking, 1);
    std::erase_if(app().animation().feet_, [this](const Ref<PlantedFeet>& feet) { return feet.pointer() == this; });
}

ClipAnimation* PlantedFeet::clips() const {
    return self().tryGet<ClipAnimation>();
}

void PlantedFeet::beforeClips(float elapsed) {
    const Pose body = self().drawnPose();
    const Pose last = std::exchange(body_, body);
    if (!std::exchange(seen_, true)) return;
    constexpr float longestStride = 1, sharpestTurn = 60;
    const float covered = glm::length(level(body.position - last.position));
    // The remainder takes the short way round: from 179 to -179 degrees is a turn of 2, not 358.
    const float turned = std::abs(std::remainder(headingOf(body.rotation) - headingOf(last.rotation), 360.0f));
    // So great a change in one frame counts as a jump, not a step. It is kept out of the ground
    // speed, and afterClips lets go of the feet.
    if (covered > longestStride || turned > sharpestTurn) {
        jumped_ = true;
        return;
    }
    constexpr float settling = 0.04f;  // seconds in which the measure follows a change of pace
    // A frame of 0.02 seconds closes half the gap to the measured speed; one of 0.04 or longer
    // takes it over whole.
    groundSpeed_ += (covered / elapsed - groundSpeed_) * std::min(elapsed / settling, 1.0f);

    ClipAnimation* animation = clips();
    if (!animation || walking.empty() || !animation->hasClip(walking)) return;
    const float speed = std::abs(animation->speed(walking));
    constexpr float fastest = 6;
    // Dividing by the clip's speed cancels it in advance, which multiplies the two. At ground
    // speed 1.5, pace 1 and clip speed 0.75 the tempo is 2; a body at rest brings it to 0, and a
    // clip speed near 0 leaves it at 1.
    animation->setTempo(walking, speed > 1e-3f ? std::min(groundSpeed_ / pace / speed, fastest) : 1);
}

bool PlantedFeet::inContact(const Leg& leg) const {
    // afterClips asks this only when the walking clip has a share in the pose, so the component
    // and the clip are there.
    const ClipAnimation& animation = *clips();
    const float length = animation.length(walking);
    if (length <= 0) return true;
    // With one stride in the clip, footfall 0.5 and bearing 0.6, the foot is down at 0.75 of the
    // clip, where the fraction is 0.25, and up at 0.25, where it wraps to 0.75.
    return glm::fract(float(strides) * animation.time(walking) / length - leg.footfall) < leg.bearing;
}

void PlantedFeet::afterClips(float elapsed) {
    legs_.resize(legs.size());
    ClipAnimation* animation = clips();
    const auto shown = [&](const std::string& name) {
        return animation->hasClip(name) ? animation->showing(name) : 0.0f;
    };
    float walk = 0, stand = 0;
    if (animation && animation->isPlaying()) {
        if (!walking.empty()) walk = shown(walking);
        for (const std::string& name : standing) stand += shown(name);
    }
    // This is the share of the pose that comes from walking and standing clips; under other clips
    // the feet go back to what those show.
    const float weight = std::min(walk + stand, 1.0f);
    if (std::exchange(jumped_, false) || weight < 0.01f) {
        legs_.assign(legs.size(), {});
        return;
    }
    const bool walks = walk >= stand;
    std::vector<std::optional<Pose>> feet(legs.size());
    // Every foot is placed before the hips are touched, so that place sees the legs just as the
    // clips left them.
    for (std::size_t i = 0; i < legs.size(); ++i) feet[i] = place(i, weight, !walks || inContact(legs[i]), elapsed);

    // A leg that cannot reach its foot lowers the hips, which rise again slowly once it can.
    SceneObject* hips = legs.empty() || !legs.front().thigh ? nullptr : legs.front().thigh->parent();
    float drop = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (!feet[i]) continue;
        const Pose hip = legs[i].thigh->drawnPose(), knee = legs[i].shin->drawnPose(),
                   ankle = legs[i].foot->drawnPose();
        const float longest =
            0.995f * (glm::distance(hip.position, knee.position) + glm::distance(knee.position, ankle.position));
        const Vec3 gap = feet[i]->position - hip.position;
        const float across = glm::length(level(gap));
        if (glm::length(gap) <= longest || across >= longest) continue;
        drop = std::max(drop, std::sqrt(longest * longest - across * across) + gap.y);
    }
    constexpr float lowest = 0.35f, rising = 0.6f;
    drop = std::min(drop, lowest);
    // A greater drop is taken at once, while a smaller one is approached at 0.6 a second, or 0.012
    // in a frame of 0.02 seconds.
    drop_ = drop >= drop_ ? drop : std::max(drop, drop_ - rising * elapsed);
    if (hips && drop_ > 0) {
        const SceneObject* above = hips->parent();
        const Quat turn = above ? above->drawnPose().rotation : Quat(1, 0, 0, 0);
        // The drop is straight down in the world, so it is turned into the space of the hips'
        // parent before it is added.
        hips->setLocalPosition(hips->localPosition() + glm::conjugate(turn) * (axis::down * drop_));
    }
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (!feet[i]) continue;
        const Leg& leg = legs[i];
        // The poses are read afresh, since moving the hips moves the whole leg.
        reach(leg, leg.thigh->drawnPose(), leg.shin->drawnPose(), leg.foot->drawnPose(), feet[i]->position,
              feet[i]->rotation);
    }
}

std::optional<Pose> PlantedFeet::place(std::size_t index, float weight, bool bearing, float elapsed) {
    const Leg& leg = legs[index];
    Hold& hold = legs_[index];
    if (!leg.thigh || !leg.shin || !leg.foot) return std::nullopt;
    const Pose hip = leg.thigh->drawnPose(), knee = leg.shin->drawnPose(), ankle = leg.foot->drawnPose();
    const Quat bodyHeading = yawOf(body_.rotation);
    const ClipAnimation& animation = *clips();
    const bool walks = !walking.empty() && animation.hasClip(walking) && animation.showing(walking) > 0.5f;

    // Standing, a foot that the body has turned too far over, or that the clip would put too far off, steps round,
    // while the others stand.
    if (hold.held && !walks) {
        const float twist = std::abs(std::remainder(headingOf(hold.heading) - headingOf(bodyHeading), 360.0f));
        const float off = glm::length(level(hold.toe - ankle.apply(leg.toe)));
        // A foot counts as stepping while its fade runs, so two feet do not step round at once.
        const bool othersStand =
            std::ranges::none_of(legs_, [&](const Hold& other) { return &other != &hold && other.fade > 0; });
        if ((twist > steppingTwist || off > steppingReach) && othersStand) bearing = false;
    }

    Vec3 target = ankle.position;
    Quat foot = ankle.rotation;
    if (hold.held) {
        float keptTurn = std::remainder(headingOf(hold.heading) - headingOf(bodyHeading), 360.0f);
        // Past mostTwist the held heading is dragged along behind the body. If the limit were 40
        // degrees and the body had turned 50 away, the foot would keep 40.
        if (std::abs(keptTurn) > mostTwist) {
            keptTurn = std::copysign(mostTwist, keptTurn);
            hold.heading = aroundAxis(axis::up, keptTurn) * bodyHeading;
        }
        foot = aroundAxis(axis::up, keptTurn) * ankle.rotation;
        // The toe stays where it came down, and rises and sinks as the clip has it: on a stair the body's glide up or
        // down it lifts or lowers the foot a little, which a leg stretched to hold it would show far more.
        const Vec3 toe{hold.toe.x, ankle.apply(leg.toe).y, hold.toe.z};
        // This is where the ankle must be for the turned foot to have its toe on the held spot.
        target = toe - foot * leg.toe;
        const float longest = glm::distance(hip.position, knee.position) + glm::distance(knee.position, ankle.position);
        const bool outOfReach = glm::distance(hip.position, target) > longest * 1.15f;
        if (!bearing || outOfReach) {
            // It lifts from where it stood, and comes back into the clip's stride as it swings.
            hold.held = false;
            // What is stored is the gap between the held foot and the clip's, so the foot starts
            // its way back from where it is shown, without a jump.
            hold.offset = target - ankle.position;
            hold.twist = aroundAxis(axis::up, keptTurn);
            const float rate = std::abs(animation.speed(walking) * animation.tempo(walking));
            const float stride = animation.length(walking) / float(strides);
            // This is half the time the foot spends in the air: a stride of 1 second, bearing 0.6
            // and rate 2 give 0.1 seconds. The limits on the next line keep the fade from being
            // too short to see or outlasting a slow step.
            const float swing = walks && rate > 1e-3f ? 0.5f * (1 - leg.bearing) * stride / rate : 0;
            hold.fadeSeconds = hold.fade = walks ? std::clamp(swing, 0.06f, 0.35f) : stepSeconds;
            hold.lift = walks ? 0 : stepHeight;
        }
    } else if (hold.fade > 0) {
        hold.fade = std::max(hold.fade - elapsed, 0.0f);
        const float left = smooth(hold.fade / hold.fadeSeconds);
        foot = glm::slerp(Quat(1, 0, 0, 0), hold.twist, left) * ankle.rotation;
        // The sine is 0 at both ends of the fade and 1 halfway, so the lift forms an arc that
        // starts and ends on the ground.
        target = ankle.position + hold.offset * left +
                 axis::up * (hold.lift * std::sin(pi * (1 - hold.fade / hold.fadeSeconds)));
    }
    // The fade is over and the clip has the foot down, so its toe is held from here on. Nothing
    // needs to move in this frame, as the clip already shows the foot there.
    if (!hold.held && hold.fade <= 0 && bearing) {
        hold.held = true;
        hold.toe = ankle.apply(leg.toe);
        hold.heading = bodyHeading;
        return std::nullopt;
    }
    // A foot in mid-swing with no fade left follows the clip alone.
    if (!hold.held && hold.fade <= 0) return std::nullopt;
    if (bearing && !hold.held && hold.fade > 0 && walks) {
        // A foot comes down before it has found the clip's stride again: it is held where it is shown.
        hold.held = true;
        hold.fade = 0;
        hold.toe = Pose{target, foot}.apply(leg.toe);
        // The turn still left over from the fade goes into the heading, so that the next frame
        // works out the same turn and the foot does not twist.
        hold.heading = yawOf(foot * glm::conjugate(ankle.rotation)) * bodyHeading;
    }
    // As walking and standing clips lose their share, the foot slides from its held place to the
    // one that the clips give it.
    return Pose{glm::mix(ankle.position, target, weight), glm::slerp(ankle.rotation, foot, weight)};
}

}  // namespace platform
