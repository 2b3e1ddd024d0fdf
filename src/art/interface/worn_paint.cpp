/*
 * Turns a mask of marks into a worn texture: it roughens their edges, works out where rubbing and
 * scratches take paint away, and lays the rest over a dark ground.
 */
#include "art/interface/worn_paint.h"

#include "art/interface/icons.h"
#include "art/paint/wear.h"

namespace art {

using namespace paint;

platform::TextureData wornPaint(const Field& marks, const Field& soot, std::uint32_t seed, float wear) {
    const Size size = marks.size();
    const Noise noise{size, seed};
    const Field ragged = noise.roughen(marks, 14, 0.45f * wear);
    const Field rubbed = ramp(0.2f, 2.4f, noise.other(1).streaks(std::max(7 * size.x / size.y, 1), 7, 0.9f)) * 0.6f;
    const Field lost = max(rubbed, scratches(noise.other(2), 14, 0.3f) * 0.7f) * wear;
    const Field shadow = ramp(0, 0.6f, ragged.blurred(1)) * 0.55f;

    Canvas canvas = sheet(size, ink(0x0d0a08));
    // The shadow, blurred from the marks, keeps dark ground around them even where `soot` is 0.
    canvas.cut(max(soot, shadow)).cover(ink(interfaceInk), ragged * (1 - lost));
    return canvas.texture();
}

}  // namespace art
