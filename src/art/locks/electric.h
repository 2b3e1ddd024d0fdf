#pragma once

#include "art/kit/prop.h"

/// The wiring of the front door, and the locks that run on current. Origins are on the wall.
namespace art::locks {

/// Clipped to the wall at each of its bends.
Prop blueCable(const Path& through);
/// A fuse box under two porcelain posts. Between them hangs the slack of the cable, which goes on from `cableExit`.
Prop fuseBox();
inline constexpr Vec3 cableExit{0, 0.55f, 0.12f};
inline constexpr Bounds slackBox{{-0.35f, -0.6f, 0}, {0.35f, 0.6f, 0.35f}};
platform::MeshRecipe cableSlack();
platform::MeshRecipe cutCableEnds();

/// A case with an empty cradle for a battery. Its conduit runs toward +x, to a bolt that moves apart from it.
platform::MeshRecipe batteryLock();
inline constexpr Vec3 batteryLockSize{0.9f, 1.1f, 0.24f};
inline constexpr Vec3 batteryCradle{0.12f, -0.36f, 0.26f};  ///< where the battery stands
inline constexpr Vec3 batterySwitch{-0.28f, -0.1f, 0.16f}, batteryPilot{-0.28f, 0.36f, 0.14f};
/// It reaches 0.7 along +x.
platform::MeshRecipe lockBolt();

/// A motor in warning yellow that drives a bolt toward +x.
platform::MeshRecipe lockMotor();
inline constexpr Vec3 motorSize{0.85f, 0.62f, 0.34f}, motorPilot{0.24f, 0.18f, 0.16f};
/// The board of the lever that works it, in the same yellow.
Prop leverBoard();
inline constexpr Vec3 leverPivot{0, -0.05f, 0.14f}, leverPilot{0.33f, 0.38f, 0.08f};

/// Up along y from its pivot, 0.5 long.
platform::MeshRecipe switchHandle();
/// A small lamp: green if `open`, or else red.
platform::MeshRecipe pilotLamp(bool open);

}  // namespace art::locks
