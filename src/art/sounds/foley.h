#pragma once

#include "art/synth/bodies.h"
#include "art/synth/filter.h"
#include "art/synth/instruments.h"
#include "art/synth/noises.h"
#include "art/synth/studio.h"
#include "art/synth/voice.h"

/// The gestures and throats that many sounds are put together from. For this folder's sources only.
namespace art::sounds {

using namespace synth;
using enum Loudness;
using platform::SoundRecipe;

inline constexpr Throat playerThroat{.size = 1.17f, .rasp = 0.45f, .breath = 0.4f};
inline constexpr Throat playerBreath{.size = 1.17f, .breath = 0.97f};
inline constexpr Throat vormaThroat{.size = 1.04f, .rasp = 0.7f, .breath = 0.24f, .tremor = 0.04f};
inline constexpr Throat vormaWhisper{.size = 1.02f, .rasp = 1, .breath = 0.8f, .tremor = 0.03f};
inline constexpr Throat crowThroat{.size = 0.8f, .rasp = 1, .breath = 0.15f};

/// A spring catch: pressed, then let go.
Wave latch(Random& dice, float hz);
/// A key or a bolt that grinds round and drops home after 0.3 s.
Wave lockTurn(Random& dice, float hz);
/// A big panel stopped dead.
Wave slam(Random& dice, const Body& panel, float hardness = 0.55f);
/// Several small metal things shaken together: keys, links, cartridges.
Wave jingle(Random& dice, float seconds, float hz, const Curve& level = {1, 0.5f, 0.1f});
/// Timber that cracks through.
Wave splinter(Random& dice, float seconds, float hz);
/// Glass or china that breaks, and its pieces settling.
Wave shatter(Random& dice, float seconds, float hz);
/// A body that meets the floor: the trunk, then the limbs.
Wave bodyFall(Random& dice);
/// Something swung fast past the ear.
Wave swish(Random& dice, float seconds, float hz);
/// Something wet that is pressed or torn.
Wave squelch(Random& dice, float seconds, float hz);
Wave splash(Random& dice, float seconds, float hz);
/// A floorboard or a bed's frame that takes weight.
Wave boardGroan(Random& dice, float seconds);
/// Steel jaws that spring shut, and their chain.
Wave trapJaws(Random& dice);
/// A fright for the orchestra: a blow on the drum and the piano's lowest keys, under strings clustered around `hz`.
Wave shock(Random& dice, float seconds, float hz);
/// Vorma at the top of her voice, with a second, lower voice inside it.
Wave shriek(Random& dice, std::string_view sounds, float seconds, const Curve& pitch);

}  // namespace art::sounds
