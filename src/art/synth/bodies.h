#pragma once

#include "art/synth/wave.h"

/// Solid things. Each is a set of resonances, and the ways of sounding it differ only in the force that is applied.
namespace art::synth {

enum class Stuff { wood, metal, glass, stone };

struct Body {
    Stuff stuff;
    float hz;    ///< the lowest resonance: about 80 for a door, 3000 for a key
    float ring;  ///< how long that resonance takes to die away; the higher ones go sooner
};

inline Body wood(float hz, float ring = 0.16f) {
    return {Stuff::wood, hz, ring};
}
inline Body metal(float hz, float ring = 0.3f) {
    return {Stuff::metal, hz, ring};
}
inline Body glass(float hz, float ring = 0.35f) {
    return {Stuff::glass, hz, ring};
}
inline Body stone(float hz, float ring = 0.07f) {
    return {Stuff::stone, hz, ring};
}

/// One blow. `hardness` runs from 0, a felt mallet, to 1, a steel hammer.
Wave strike(Random& dice, const Body& body, float hardness = 0.7f);

/// A dropped thing: it lands, first bounces `gap` seconds later, and settles ever faster.
Wave bounce(Random& dice, const Body& body, float gap, float hardness = 0.7f);

/// Uneven blows, about `rate` a second: a chain, a loose pane, a shaken handle.
Wave rattle(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level = {1, 0.4f, 0.1f});

/// Even blows, `rate` a second: a pawl, gear teeth, a clapper.
Wave ratchet(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level = 1);

/// Two faces that stick and slip `rate` times a second: 20 ticks, 100 groans, 700 squeals.
Wave creak(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level = {0.2f, 1, 0.8f, 0});

/// One rough face dragged over another.
Wave scrape(Random& dice, const Body& body, float seconds, const Curve& level = {0.3f, 1, 0.8f, 0});

/// The weight of a blow: something heavy and dead that does not ring.
Wave thud(Random& dice, float hz, float seconds);

}  // namespace art::synth
