#include "art/items/finish.h"

#include "art/items/items.h"
#include "art/materials/define.h"

namespace art::items {

Material handled() {
    using namespace materials;
    return define("handled", {small}, [](const Noise& noise) {
        Canvas canvas(noise.clouds(5, 0.8f) * 0.2f + 0.62f, {0x8c8478, 0xc8c4bc, 0xf0eeea});
        const Field chips = flakes(noise, 14, 1.9f) + specks(noise, 260, 1.3f);
        canvas.dye(ink(0xb88c60, 0.7f), chips.blurred(3) * 2).cover(ink(0x54443a, 0.75f), chips);
        soil(canvas.cover(ink(0xffffff, 0.6f), scratches(noise, 120, 0.12f)), noise, 0.45f);
        return canvas;
    });
}

platform::MeshRecipe itemMesh(std::string_view name, const Prop& prop) {
    return model("items/" + std::string(name), [prop](Shape& pen) {
        pen.add(prop);
        for (platform::Vertex& vertex : pen.mesh().vertices) {
            const float light = 0.74f + 0.26f * glm::dot(vertex.normal, glm::normalize(Vec3(-0.3f, 1, 0.35f)));
            vertex.color = platform::Rgba8(Vec3(vertex.color) * light, vertex.color.a);
        }
    });
}

}  // namespace art::items
