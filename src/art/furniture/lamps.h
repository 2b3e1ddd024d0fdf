#pragma once

#include "art/kit/prop.h"

/// Every lamp brings its glowing parts and its light. None has solids but the floor lamp.
namespace art {

/// The light of a lamp: its colour as seen on the screen, and its strength as a multiple of what is usual for that kind
/// of lamp. At strength 0 the lamp is out. The usual is 14 for a ceiling lamp, 6 for a wall or table lamp, 4.5 for a
/// wick and 2 for a candle.
struct Glow {
    Color color = rgb(0xffd9a0);
    float strength = 1;

    Glow times(float factor) const { return {color, strength * factor}; }
};

namespace glow {
inline constexpr Glow warm{rgb(0xffd9a0)}, amber{rgb(0xffbc70)}, flame{rgb(0xffb464)}, cold{rgb(0xc8dcff)};
inline constexpr Glow sickly{rgb(0xdcf0b0)}, red{rgb(0xff5a40)}, out{rgb(0xffffff), 0};
}  // namespace glow

// These hang `drop` below their origin on the ceiling. Vorma is 3.1 tall.
Prop bareBulb(Glow light = glow::warm, float drop = 1.3f);
/// An enamel shade, which throws the light down.
Prop pendantLamp(Glow light = glow::warm, float drop = 1.5f, Color shade = rgb(0x4f6f58));
/// A fringed cloth shade that glows.
Prop fringedPendant(Glow light = glow::warm, float drop = 1.6f, Color shade = rgb(0xd8a868));

// These have their origin on the wall.
/// A brass arm and a glass tulip.
Prop sconce(Glow light = glow::warm);
/// A bulb in a wire cage, for cellars.
Prop cagedLamp(Glow light = glow::warm);

// These stand.
Prop tableLamp(Glow light = glow::warm, Color shade = rgb(0xd8b888));  ///< 1.0 high
Prop floorLamp(Glow light = glow::warm, Color shade = rgb(0xd8a868));  ///< 2.9 high
Prop oilLamp(Glow light = glow::flame);                                ///< 0.85 high
Prop lantern(Glow light = glow::flame);                                ///< 0.8 high with its bail
/// A stump in a pool of its own wax.
Prop candle(Glow light = glow::flame, float height = 0.25f);
Prop candlestick(Glow light = glow::flame);  ///< 0.85 high
Prop candelabrum(Glow light = glow::flame);  ///< three candles, 1.0 high

}  // namespace art
