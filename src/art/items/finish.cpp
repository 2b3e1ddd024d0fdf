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

namespace {

/// Edges that bend by more than this stay sharp; the pieces of one round surface shade as one.
constexpr float itemCrease = 44;

/// Toward the house's worn, dusty colours: a little greyer and darker, with grime gathered low and in patches, and the
/// hue kept so that each item is still known by its colour.
Color aged(Color color, Vec3 at) {
    constexpr float kept = 0.68f, darker = 0.88f;
    const Vec3 grime = Vec3(rgb(0xc8b498));
    const float grey = glm::dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f));
    Vec3 worn = glm::mix(Vec3(grey), Vec3(color), kept) * darker;
    const float patches = std::sin(at.x * 21 + 1.3f) * std::sin(at.y * 17 + 0.4f) * std::sin(at.z * 19 + 2.2f);
    const float low = 1 - glm::smoothstep(0.0f, 0.12f, at.y);
    worn *= glm::mix(Vec3(1), grime, 0.3f + 0.4f * std::max(patches, 0.0f) + 0.5f * low);
    return {worn, color.a};
}

}  // namespace

platform::MeshRecipe itemMesh(std::string_view name, const Prop& prop) {
    return model("items/" + std::string(name), [prop](Shape& pen) {
        pen.add(prop);
        smoothSeams(pen.mesh(), itemCrease);
        for (platform::Vertex& vertex : pen.mesh().vertices) {
            const float light = 0.74f + 0.26f * glm::dot(vertex.normal, glm::normalize(Vec3(-0.3f, 1, 0.35f)));
            const Color color = aged(platform::fromBytes(vertex.color), vertex.position);
            vertex.color = platform::toBytes(Color(Vec3(color) * light, color.a));
        }
    });
}

}  // namespace art::items
