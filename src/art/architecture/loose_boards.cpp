/*
 * Lays three warped boards side by side on dark strips and stands two nails in the raised end of
 * each.
 */
#include "art/architecture/loose_boards.h"

#include "art/kit/prop.h"
#include "art/materials/materials.h"

namespace art {

platform::MeshRecipe looseBoards() {
    return model("loose-boards", [](Shape& shape) {
        constexpr struct {
            float shift, length, lift, roll;
        } boards[] = {{-0.1f, 0.9f, 1.6f, 3}, {0.05f, 0.96f, -3, -4}, {0.12f, 0.84f, 2.2f, 6}};
        constexpr float pitch = looseBoardsSize.y / 3;

        const Shape wood = shape.with(materials::greyWood(), rgb(0xe0c8a4));
        float z = -pitch;
        for (const auto& [shift, share, lift, roll] : boards) {
            const float length = looseBoardsSize.x * share;
            // Nearly black and 0.03 wider than the pitch, so neighbouring strips overlap and the
            // gaps between the boards show dark.
            wood.tinted(0.04f).slab({shift, 0.006f, z}, {length + 0.08f, 0.012f, pitch + 0.03f}, face::bottom);

            // Half the thickness plus what the low end drops: a board 2.07 long at 1.6 degrees
            // needs 0.03 + 0.029 to stay out of the floor, before the roll.
            const float rise = 0.03f + std::abs(glm::radians(lift)) * length / 2;
            const Shape board = wood.varied(0.25f).at({shift, rise, z}, {roll, 0, lift}).askew(1.5f);
            board.box(Vec3(0), {length, 0.06f, pitch - 0.06f}, 0.012f, face::bottom);

            // A positive lift raises the +x end and a negative one the -x end, so the sign picks
            // the nails' side.
            const float sprungEnd = std::copysign(length / 2 - 0.12f, lift);
            for (float across : {-0.08f, 0.08f}) {
                const Shape nail = board.tinted(rgb(0x40281c)).at({sprungEnd, 0.02f, across}).askew(180, 18);
                nail.lathe({{0.01f, 0}, {0.01f, 0.08f}, {0.028f, 0.085f}, {0, 0.1f}}, 4);
            }
            z += pitch;
        }
    });
}

}  // namespace art
