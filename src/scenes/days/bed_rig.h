#pragma once

#include "daycycle/morning.h"

namespace scenes {

/// The view from the cot with its three wake-ups, each of which ends exactly at `standingEye`; the morning's sounds;
/// and the blood on the bedclothes. Its camera has priority 1.
void addBedRig(platform::Scene& scene, const platform::Pose& cot, const platform::Pose& standingEye,
               daycycle::startNewDay& days);

}  // namespace scenes
