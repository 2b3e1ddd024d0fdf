#include "art/furnishings/neglect.h"

#include "art/furniture/clutter.h"

namespace art {

namespace {

Outline raggedOval(platform::Random& random, Vec2 size) {
    Outline outline;
    for (const Vec3& point : arc(Vec3(0), size / 2.0f, 0, 340, 17)) {
        outline.push_back(Vec2(point) * random.between(0.72f, 1.05f));
    }
    return outline;
}

}  // namespace

Prop saggingPaper(const Material& paper, float drop) {
    return {[=](Shape& shape) {
        constexpr float half = 0.45f;
        shape.with(materials::crackedPlaster())
            .at({0, 0, 0.008f})
            .extrude({{-half, 0}, {half, 0}, {half - 0.1f, -drop * 0.4f}, {half, -drop}, {-half, -drop}}, 0.012f,
                     face::back);
        const auto curl = [=](float u, float v) {
            const float across = (2 * u - 1) * half, fall = v * (0.75f + 0.25f * u);
            return Vec3(across * (1 - 0.45f * v) + 0.15f * v * v,
                        -drop + 0.3f * std::sin(std::min(fall * 5, platform::pi)) - drop * 0.7f * fall * fall,
                        0.015f + 0.42f * std::sqrt(fall) - 0.15f * fall);
        };
        shape.with(paper).sheet(2, 7, [=](float u, float v) { return curl(u, v) - Vec3(0, 0.006f, 0.006f); });
        shape.with(materials::paper()).tinted(0.75f).sheet(2, 7, [=](float u, float v) { return curl(1 - u, v); });
    }};
}

Prop bareLaths(Vec2 size) {
    return {[=](Shape& shape) {
        const Outline rim = raggedOval(shape.random(), size);
        shape.with(materials::crackedPlaster())
            .at({0, 0, 0.008f})
            .scaled({1.22f, 1.22f, 1})
            .extrude(rim, 0.012f, face::back);
        const Shape wood = finished(shape, Finish::pine);
        wood.tinted(0.25f).at({0, 0, 0.02f}).extrude(rim, 0.012f, face::back);
        for (float y = -size.y * 0.42f; y < size.y * 0.42f; y += 0.15f) {
            Bounds span;
            for (std::size_t i = 0; i < rim.size(); ++i) {
                const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
                if ((a.y < y) != (b.y < y)) span.add(Vec3(glm::mix(a, b, (y - a.y) / (b.y - a.y)), 0.035f));
            }
            if (!span.empty())
                wood.with(materials::greyWood())
                    .varied(0.3f)
                    .slab(span.centre(), {span.size().x, 0.1f, 0.015f}, face::back);
        }
    }};
}

Prop moonlitDust(float length) {
    return {[=](Shape& shape) {
        const Vec3 run = glm::normalize(Vec3(1.2f, -3.2f, 6)) * length;
        const Shape beam = shape.with(materials::lightShaft(), rgb(0x161e2e)).mapped();
        for (const float x : {-0.6f, 0.55f}) {
            beam.aimed({x, 0, 0.1f}, Vec3(x, 0, 0.1f) + run)
                .turned({0, 90, 180})
                .picture({0, -length / 2, 0}, {2, length});
        }
    }};
}

Prop ceilingWeb(float size) {
    return hangingCobweb({size, size * 0.7f}).moved({size * 0.36f, -0.05f, size * 0.36f}, {0, 45, 0});
}

}  // namespace art
