/*
 * Models the hands as clay in centimetres, places head, hands and weapon on a figure's joints, and
 * supplies the binding and folds of a dress. `claw` and `fist` each fill a right `Hand` digit by
 * digit and then turn it into a piece, mirrored for the left. The weapon's placement derives from
 * that of the right hand, so it follows any change there.
 */
#include "art/figures/anatomy.h"

namespace art::figures {
namespace {

/// A right hand, with its palm toward -x.
struct Hand {
    Clay flesh;
    // `addDigit` fills these and `paint` reads them, so the digits must be added before `piece`
    // copies the hand.
    std::vector<Vec3> joints, nails;

    Hand() {
        flesh.rod({{0, 7, 0, 2.1f}, {0, 0, 0, 1.85f}}, 1)
            .egg({0.9f, 0.4f, -1.6f}, Vec3(0.9f), 0.6f)
            .egg({0, -5, 0}, {1.3f, 5.2f, 3.6f}, 1.5f)
            .egg({-1, -3.6f, 2.2f}, {1.3f, 2.6f, 1.5f}, 1);
    }

    /// `path` runs from the knuckle to the tip.
    void addDigit(const std::array<Vec3, 4>& path, float radius) {
        // A tendon on the back of the hand, the +x side, which fans out from near the wrist to the
        // knuckle.
        flesh.rod({{0.7f, -1.5f, path[0].z * 0.3f, 0.55f}, Vec4(path[0] + Vec3(0.4f, 0, 0), 0.6f)}, 0.5f);
        flesh.rod({Vec4(path[0], radius), Vec4(path[1], radius * 0.85f), Vec4(path[2], radius * 0.8f),
                   Vec4(path[3], radius * 0.5f)},
                  0.3f);
        for (int i = 0; i < 3; ++i) {
            flesh.egg(path[i], Vec3(radius * (1.4f - 0.2f * float(i))), 0.4f);
            joints.push_back(path[i]);
        }
        nails.push_back(path[3]);
    }

    Daub paint(Vec3 p, const Complexion& complexion) const {
        Daub daub{Vec3(platform::rgb(complexion.skin)) * (1 + 0.12f * mottle(p * 0.7f))};
        // The noise changes slowest along y, which draws the veins out lengthwise; they fade
        // before the fingers.
        const float vein = bell(noise(p * Vec3(0.5f, 0.16f, 0.55f)), 0.09f) * ramp(-10, -7, p.y);
        daub.cover(complexion.vein, 0.55f * vein);
        daub.relief = 0.08f * vein + 0.025f * noise(p * Vec3(2, 5, 2));
        for (const Vec3 joint : joints) daub.cover(complexion.flush, 0.5f * bell(glm::distance(p, joint), 1.4f));
        for (const Vec3 nail : nails) {
            // The dark rim reaches further than the nail and goes on first, so that the nail
            // covers its middle.
            daub.cover(0x2a1c16, 0.7f * bell(glm::distance(p, nail), 2.4f));
            daub.cover(complexion.nail, ramp(1.4f, 1.2f, glm::distance(p, nail)));
        }
        return daub;
    }

    /// `flip` is -1 for a left hand.
    Piece piece(const Placement& placement, float flip, const Complexion& complexion) const {
        // Flipping x undoes itself, so one factor takes a left hand's point to the right hand's
        // clay and paint. The bounds are symmetric in x and fit both.
        const Vec3 side{flip, 1, 1};
        return {.placement = placement,
                .form = [flesh = flesh, side](Vec3 p) { return flesh(p * side); },
                .bounds = {{-9, -23, -8}, {9, 5, 11}},
                .cell = 0.25f,
                .triangles = flip < 0 ? 620u : 440u,
                .paint = [*this, side, complexion](Vec3 p) { return paint(p * side, complexion); },
                .detail = 2.2f};
    }
};

}  // namespace

Placement headPlacement(const Build& build) {
    return {{build.at[bone::head] + Vec3(0, 3, 2) * centimetre}, centimetre};
}

Placement handPlacement(const Build& build, bone::Index hand) {
    // Relies on the forearm coming directly before its hand in the joint order.
    const Vec3 along = glm::normalize(build.at[hand] - build.at[hand - 1]);
    return {{build.at[hand], Quat(platform::axis::down, along)}, centimetre};
}

Placement weaponPlacement(const Build& build) {
    const Placement hand = handPlacement(build, bone::handRight);
    return {{hand.toFigure({-2.6f, -8.8f, 0}), hand.pose.rotation * platform::fromEuler({22, 0, 40})}, centimetre};
}

Piece claw(const Build& build, const Complexion& complexion) {
    Hand hand;
    for (const auto& [z, length] : {std::pair{3.0f, 0.97f}, {1.0f, 1.05f}, {-1.0f, 0.98f}, {-2.9f, 0.8f}}) {
        // The outer knuckles sit higher: -8.88 at z = 3 against -9.52 at z = 1.
        const Vec3 root{0, knuckles.y + 0.08f * z * z, z};
        // The sideways shift grows with z and with the distance from the knuckle, so the fingers
        // spread.
        const auto joint = [&](float x, float y) { return root + Vec3(x, y, -y * z * 0.085f) * length; };
        hand.addDigit({root, joint(-1, -5), joint(-2.6f, -8), joint(-4.8f, -11)}, 0.8f);
    }
    hand.addDigit({{{-1, -3.5f, 3.2f}, {-1.8f, -6.4f, 5.8f}, {-2.6f, -9, 7}, {-4, -11.6f, 7}}}, 0.9f);
    Piece piece = hand.piece(handPlacement(build, bone::handLeft), -1, complexion);
    piece.binding = [](Vec3 p) {
        // The second factor of `finger` keeps the thumb with the hand: its tip at y = -11.6, z = 7
        // gives 6.52, beyond 5.6, while the foremost finger's tip at y = -19.55, z = 5.72 gives
        // 2.86. The four pulls add up to 1 because `wrist` is already 1 where `finger` begins.
        const float wrist = ramp(2, -1.5f, p.y),
                    finger = ramp(-8.4f, -10.6f, p.y) * ramp(5.6f, 4.8f, p.z + 0.3f * (p.y + 10));
        const float tip = ramp(-13, -15.2f, p.y);
        return std::vector<Pull>{{bone::forearmLeft, 1 - wrist},
                                 {bone::handLeft, wrist * (1 - finger)},
                                 {bone::fingers, finger * (1 - tip)},
                                 {bone::fingertips, finger * tip}};
    };
    return piece;
}

Piece fist(const Build& build, const Complexion& complexion) {
    Hand hand;
    for (const float z : {3.0f, 1.0f, -1.0f, -2.9f}) {
        const Vec3 root{0, -9.6f - 0.35f * z, z};
        // Each finger goes out, down and back up around the point where `weaponPlacement` puts the
        // handle.
        hand.addDigit({root, root + Vec3(-3.6f, -2.2f, 0), root + Vec3(-5.4f, 0.3f, 0), root + Vec3(-4, 3, 0)}, 0.82f);
    }
    hand.addDigit({{{-1.2f, -3.5f, 3}, {-3.4f, -6.2f, 4.6f}, {-4.8f, -8.6f, 5}, {-5.2f, -11.2f, 4.6f}}}, 0.9f);
    Piece piece = hand.piece(handPlacement(build, bone::handRight), 1, complexion);
    // The fingers have no pulls of their own, so the grip stays closed as the hand moves.
    piece.binding = [](Vec3 p) {
        const float wrist = ramp(2, -1.5f, p.y);
        return std::vector<Pull>{{bone::forearmRight, 1 - wrist}, {bone::handRight, wrist}};
    };
    return piece;
}

Binding dressBinding(const Build& build) {
    using namespace bone;
    const auto& at = build.at;
    // The trunk's heights are fixed, while neck, arms and legs follow the build.
    std::vector<Flesh> flesh{{hips, {-0.1f, 1.72f, 0}, {0.1f, 1.72f, 0}, 0.2f, 0.06f},
                             {spine, {-0.06f, 2.04f, 0}, {0.06f, 2.04f, 0}, 0.18f, 0.05f},
                             {chest, {-0.07f, 2.42f, 0}, {0.07f, 2.42f, 0}, 0.21f, 0.04f},
                             {neck, at[neck] + Vec3(0, 0.08f, 0.04f), at[head], 0.09f, 0.03f}};
    // Adding `side` to a left joint gives its right twin.
    for (const int twin : {0, side}) {
        const Vec3 shoulder = at[armLeft + twin], elbow = at[forearmLeft + twin], knee = at[shinLeft + twin];
        flesh.push_back(
            {armLeft + twin, glm::mix(shoulder, elbow, 0.2f), glm::mix(shoulder, elbow, 0.9f), 0.09f, 0.03f});
        flesh.push_back(
            {forearmLeft + twin, glm::mix(elbow, at[handLeft + twin], 0.1f), at[handLeft + twin], 0.1f, 0.025f});
        flesh.push_back({thighLeft + twin, at[thighLeft + twin] - Vec3(0, 0.22f, 0), knee, 0.19f, 0.075f});
        // The hem's line runs from below the knee straight down to the floor.
        flesh.push_back({hemLeft + twin, knee - Vec3(0, 0.15f, 0), Vec3(knee.x, 0, 0), 0.19f, 0.075f});
    }
    return boundByNearness(std::move(flesh));
}

float folds(Vec3 point, float count) {
    // The tiny offset keeps a point on the axis from being normalized as a zero vector.
    const Vec2 around = glm::normalize(Vec2(point.x, point.z) + 1e-6f);
    const float wander = 1.9f * noise({around.x * 2.2f, point.y * 0.7f, around.y * 2.2f});
    // Half of `count` is enough, since squaring the sine makes two crests of each wave. A whole
    // `count` also makes the folds meet behind, where the bearing jumps from pi to -pi.
    const float swell = std::sin(bearing(point) * count / 2 + wander);
    // The 0.03 blunts the crease: a swell of 0 gives about -0.95, and 1 gives about 0.98.
    return 2.3f * std::sqrt(swell * swell + 0.03f) - 1.35f;
}

}  // namespace art::figures
