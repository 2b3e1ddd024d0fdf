#pragma once

#include "baking/light/light_field.h"
#include "baking/workers.h"
#include "platform/assets/light_data.h"

namespace baking {

/// Probes about 1.5 units apart throughout `volume`, or farther in a very large one.
platform::ProbeGrid lightProbes(std::span<const Bounds> volume, const LightField& field, const Quality& quality,
                                Workers& workers);

}  // namespace baking
