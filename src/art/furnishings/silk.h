#pragma once

#include "art/kit/prop.h"

/// The work of a very large spider.
namespace art {

/// Something `length` long, wrapped up and hung head down `drop` below the origin.
Prop cocoon(float length, float drop);
/// A clutch that glows faintly, within 0.9 of the origin.
Prop eggSacs(int count);
/// A wheel of thick threads about the origin in the plane z = 0. Its spokes run on to the `anchors`, which are listed
/// in order round it.
Prop orbWeb(const Outline& anchors);

}  // namespace art
