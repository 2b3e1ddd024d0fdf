#pragma once

#include "art/furniture/joinery.h"

/// Beds have their head at -z and their foot toward +z.
namespace art {

inline constexpr float bedLength = 3.7f;
inline constexpr float bedClearance = 1.2f;  ///< free from the floor up, between the legs: room to hide
inline constexpr float bedTop = 1.68f;

struct Bed {
    float width = 2.2f;
    Color blanket = rgb(0x8a5a50);
    bool made = true;                ///< otherwise stripped to its stained mattress
    Finish finish = Finish::walnut;  ///< of a wooden one
};
/// Barred ends with brass knobs. The solids are the legs, the ends and the mattress: underneath it is open.
Prop ironBed(const Bed& bed = {});
/// Turned posts and panelled ends, solid as the iron one is.
Prop woodenBed(const Bed& bed = {});

/// A low iron cot with a thin mattress and a thrown-back blanket: 1.6 by 3.4, its top at 0.8.
Prop cot();
/// A mattress on the floor: 1.6 by 3.2.
Prop mattress();

}  // namespace art
