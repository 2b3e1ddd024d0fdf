#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/figures/vorma_clips.h"
#include "platform/assets/mesh_data.h"

/// The crow of the cellar: a big black carrion bird, about 0.8 tall as it stands and 1.4 across its spread wings. It
/// stands with its feet at the origin and faces +z.
namespace art::figures {

namespace crowBone {
enum Index : int {
    body,
    neck,
    head,
    jaw,  ///< the lower half of the beak
    tail,
    wingLeft,
    wingTipLeft,
    legLeft,
    footLeft,
    wingRight,
    wingTipRight,
    legRight,
    footRight,
    count
};
inline constexpr int side = wingRight - wingLeft;

inline constexpr std::array<std::string_view, count> names{
    "CrowBody",         "CrowNeck",        "CrowHead",     "CrowJaw",      "CrowTail",
    "CrowWingLeft",     "CrowWingTipLeft", "CrowLegLeft",  "CrowFootLeft", "CrowWingRight",
    "CrowWingTipRight", "CrowLegRight",    "CrowFootRight"};
}  // namespace crowBone

std::vector<platform::Joint> crowSkeleton();

/// Skinned to `crowSkeleton()`.
platform::MeshRecipe crowBody();

/// Times at clip speed 1.
/// - "CrowIdle" loops: it shifts its weight, jerks its head about and now and then ruffles itself.
/// - "Attack", 1.5 s: wings out, it lunges and pecks three times at whatever is before its beak.
/// - "Fly" loops: a wing beat of `crowBeatSeconds`, legs tucked, to be carried along by its object.
/// - "Peck" loops: it stabs at the ground before its feet, and swallows.
/// - "CrowDead": limp on its side, once and for good.
std::vector<NamedClip> crowClips();

inline constexpr float crowBeatSeconds = 0.36f;

/// One trip of a flyer that its object carries: how long it takes, when it passes the narrow cage door, and how it
/// begins and ends.
struct CrowFlight {
    float seconds = 1;
    float throughDoor = 0;  ///< seconds in
    bool caged = true;      ///< it is in the cage before the door, or after it
    bool takesOff = false;  ///< from its feet, or already in the air
    bool lands = false;     ///< onto its feet, or still in the air
    bool feeds = false;     ///< it lands with its head already going down to peck
    bool startled = false;  ///< it beats with its breast reared up and its wings thrown wide, going nowhere much
};

/// The wing beat of "Fly", with the wings drawn in as it squeezes through the door and folded whenever it is on its
/// feet; legs down to take off and land, tucked up between.
platform::ClipData crowFlight(const CrowFlight& flight);

/// How far its breast is raised from level as it perches; a flying or lunging bird leans forward out of it.
inline constexpr float crowPerchedDegrees = 24;

}  // namespace art::figures
