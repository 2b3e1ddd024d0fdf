/*
 * Models an eye from two curved lids and a ball, crossed by red bars.
 */
#include "art/figures/blind_mark.h"

#include "art/kit/prop.h"

namespace art::figures {

platform::MeshRecipe blindMark() {
    return model("blind-mark", [](Shape& shape) {
        const Shape pale = shape.with({.glow = Vec3(0.9f)}, rgb(0xe6dcc4));
        for (float lid : {-0.15f, 0.15f}) pale.tube(curve({{-0.3f, 0, 0}, {0, lid, 0}, {0.3f, 0, 0}}, 4), 0.02f, 4);
        pale.ellipsoid(Vec3(0), Vec3(0.075f), 6);
        const Shape red = pale.tinted(rgb(0xe03020));
        // One bar on each side, at 0.08, just clears the ball's radius of 0.075.
        for (float side : {-0.08f, 0.08f}) red.rod({-0.22f, -0.22f, side}, {0.22f, 0.22f, side}, 0.025f, 4, true);
    });
}

}  // namespace art::figures
