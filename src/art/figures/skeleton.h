#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/assets/mesh_data.h"

/// The two women. Each stands with her feet at the origin and faces +z.
namespace art::figures {

/// Their joints, in the skeleton's order. Each joint of the right side comes `bone::side` after its left twin.
namespace bone {
enum Index : int {
    hips,
    spine,
    chest,
    neck,
    head,
    jaw,
    tress1,
    tress2,
    tress3,  ///< Vorma's braid, the tail of Merovel's veil
    armLeft,
    forearmLeft,
    handLeft,
    thighLeft,
    shinLeft,
    footLeft,
    hemLeft,
    armRight,
    forearmRight,
    handRight,
    thighRight,
    shinRight,
    footRight,
    hemRight,
    fingers,
    fingertips,  ///< of the left hand
    weapon,      ///< in the right fist; scaled to nothing, it leaves the hand empty
    count
};
inline constexpr int side = armRight - armLeft;

/// The names of the joints' objects.
inline constexpr std::array<std::string_view, count> names{
    "Hips",      "Spine",    "Chest",    "Neck",         "Head",      "Jaw",        "Tress1",
    "Tress2",    "Tress3",   "ArmLeft",  "ForearmLeft",  "HandLeft",  "ThighLeft",  "ShinLeft",
    "FootLeft",  "HemLeft",  "ArmRight", "ForearmRight", "HandRight", "ThighRight", "ShinRight",
    "FootRight", "HemRight", "Fingers",  "Fingertips",   "Weapon"};
}  // namespace bone

/// Where each joint lies in the figure as it was modelled. No joint is rotated there.
struct Build {
    std::array<platform::Vec3, bone::count> at;

    std::vector<platform::Joint> skeleton() const;
};

Build vormaBuild();
Build merovelBuild();

/// One body of a ragdoll: a capsule that carries the joint `from` and ends at the joint `to`.
struct Limb {
    bone::Index from, to;
    int parent;  ///< the limb that it hangs from, or -1
    float radius;
};

/// The head's capsule is a ball about its joint. Hems, hands, feet and braid ride on these as they were last posed.
inline constexpr std::array<Limb, 11> ragdollLimbs{{
    {bone::hips, bone::spine, -1, 0.24f},
    {bone::spine, bone::neck, 0, 0.22f},
    {bone::head, bone::head, 1, 0.2f},
    {bone::armLeft, bone::forearmLeft, 1, 0.09f},
    {bone::forearmLeft, bone::handLeft, 3, 0.08f},
    {bone::armRight, bone::forearmRight, 1, 0.09f},
    {bone::forearmRight, bone::handRight, 5, 0.08f},
    {bone::thighLeft, bone::shinLeft, 0, 0.16f},
    {bone::shinLeft, bone::footLeft, 7, 0.15f},
    {bone::thighRight, bone::shinRight, 0, 0.16f},
    {bone::shinRight, bone::footRight, 9, 0.15f},
}};

}  // namespace art::figures
