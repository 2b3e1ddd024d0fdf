#include "art/mechanisms/remote_lock.h"

#include "art/materials/materials.h"

namespace art::remoteLock {

using namespace materials;

Prop receiverCase() {
    const auto build = [](Shape& shape) {
        const Shape sheet = shape.with(steel(), rgb(0x6e7470)).varied(0.1f);
        sheet.box({0, 0, caseSize.z / 2}, caseSize, 0.03f, face::back);
        // The grille of the receiver, and the screws of its lid.
        const Shape dark = shape.with(iron());
        for (int slot = 0; slot < 5; ++slot) {
            dark.box({0, 0.22f - 0.07f * float(slot), caseSize.z}, {0.32f, 0.025f, 0.01f}, 0.005f);
        }
        for (const float x : {-0.23f, 0.23f}) {
            for (const float y : {-0.33f, 0.33f})
                dark.rod({x, y, caseSize.z}, {x, y, caseSize.z + 0.015f}, 0.02f, 6, true);
        }
        // Its wire runs up the wall to the ceiling.
        shape.with(iron(), rgb(0x303030)).rod({-0.18f, caseSize.y / 2, 0.04f}, {-0.18f, 2.6f, 0.04f}, 0.025f, 5);
        // The housing in which the bolt runs, out to the door's frame.
        sheet.box({caseSize.x / 2 + 0.15f, -0.15f, 0.11f}, {0.3f, 0.16f, 0.16f}, 0.02f, face::back);
    };
    return {build, caseSize, {Bounds::around({0, 0, caseSize.z / 2}, caseSize)}};
}

platform::MeshRecipe bolt() {
    return model("remote_lock/bolt", [](Shape& shape) {
        shape.with(brass()).box({0, 0, 0}, {0.6f, 0.1f, 0.1f}, 0.015f);
    });
}

platform::MeshRecipe lamp() {
    return model("remote_lock/lamp", [](Shape& shape) {
        // One white material, so that all of it takes the colour that its material is given.
        const Shape lens = shape.with(enamel());
        lens.cylinder({0, 0, 0}, 0.12f, 0.04f, 12);
        lens.lathe({{0, 0.04f}, {0.1f, 0.04f}, {0.09f, 0.12f}, {0.05f, 0.17f}, {0, 0.18f}}, 12);
    });
}

}  // namespace art::remoteLock
