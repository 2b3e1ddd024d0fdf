/*
 * Models and paints what she wears and carries, as Pieces that each pair a distance function for
 * the shape with a paint function for the surface. For the dress, inApron(), inStraps() and
 * inShawl() tell how far inside each garment a point lies, and both sides use them: dressForm()
 * and skirt() to raise the cloth, paintDress() to choose the material. The fold functions are
 * shared in the same way, so shading falls on the folds that are really there. A change to an
 * outline or fold therefore moves shape and colour together. vormaClothes() gathers the pieces
 * with their bounds, cell sizes and bindings.
 */
#include "art/figures/vorma_clothes.h"

namespace art::figures {
namespace {

constexpr float waist = 1.9f;
constexpr Vec3 throat{0, 2.81f, 0.22f};

/// How far inside the apron's outline a point lies; negative outside.
float inApron(Vec3 p) {
    if (p.z < 0 || std::abs(p.x) > 0.5f) return -1;
    const float hem = 0.72f + 0.05f * p.x + 0.025f * noise({p.x * 9, 0, 0});
    // Taking the least of several margins keeps a point only if it is inside them all; the larger
    // of lap and bib then joins the two. The bib starts 0.1 below the waist so that they overlap:
    // at the waist in the middle of her front, lap gives 0 but bib gives 0.1, and no gap opens.
    const float lap = std::min({(0.98f - std::abs(bearing(p))) * 0.3f, p.y - hem, waist - p.y});
    const float bib = std::min({0.135f - std::abs(p.x), 2.36f - p.y, p.y - waist + 0.1f});
    return std::max(lap, bib);
}

/// The same for its neck strap and waist band.
float inStraps(Vec3 p) {
    const float neckStrap = std::min(0.016f - std::abs(std::abs(p.x) - 0.118f), p.y - 2.33f);
    // Two loose ends at her back, spreading from x = 0.02 as they fall: at y = 1.4 they are 0.05
    // to either side, at -0.03 and 0.07.
    const float ties =
        p.z < 0 ? std::min(0.018f - std::abs(std::abs(p.x - 0.02f) - 0.1f * (waist - p.y)), 0.3f - std::abs(p.y - 1.6f))
                : -1;
    return std::max(
        {std::min(neckStrap, 2.66f - p.y), std::min(0.028f - std::abs(p.y - waist), 0.3f - std::abs(p.x)), ties});
}

/// The same for the shawl, which hangs to a point down her back.
float inShawl(Vec3 p) {
    // Behind her the lower edge climbs from 2.0 at the spine to 2.285 at x = 0.3, which makes the
    // point. In front it is mixed over to a level 2.3.
    const float x = std::abs(p.x), edge = glm::mix(2.0f + 0.95f * std::min(x, 0.3f), 2.3f, ramp(-0.05f, 0.1f, p.z));
    // The gap between the front edges, narrowest at y = 2.45. Elsewhere the 1 is too large to win
    // the min below.
    const float open = p.z > 0.05f ? x - 0.125f - 0.12f * std::abs(p.y - 2.45f) : 1;
    return std::min({p.y - edge - 0.6f * std::max(x - 0.3f, 0.0f) + 0.025f * noise(p * 22.0f), open,
                     glm::distance(p, throat) - 0.16f});
}

/// They loop about her neck, from -1 to 1.
float shawlFolds(Vec3 p) {
    return std::sin(glm::distance(p, throat + Vec3(0, -0.2f, 0.1f)) * 62 + 3 * noise(p * 6.0f));
}

float hemHeight(Vec3 p) {
    // The small offset keeps normalize from dividing by zero on the axis. Since the noise is read
    // on the unit circle, the hem depends on direction alone and meets itself without a seam. It
    // sits about 0.1 higher in front than behind.
    const Vec2 around = glm::normalize(Vec2(p.x, p.z) + 1e-6f);
    return 0.27f + 0.05f * around.y + 0.05f * noise(Vec3(around * 3.0f, 1)) + 0.035f * noise(Vec3(around * 11.0f, 5));
}

float skirt(Vec3 p) {
    const float drop = std::max(waist - p.y, 0.0f), hip = 1 - std::exp(-drop * 5);
    const Vec2 radii = Vec2(0.17f, 0.135f) + Vec2(0.11f, 0.09f) * hip + Vec2(0.11f, 0.125f) * drop;
    // An ellipse scaled by its smaller radius, so that the result doesn't overstate the distance
    // sideways.
    float side = (glm::length(Vec2(p.x, p.z + 0.015f * hip) / radii) - 1) * radii.y;
    // Far from the cloth the folds and hem are skipped, and this rough distance stands in for
    // them.
    if (side > 0.2f || p.y > waist + 0.2f) return std::max(side, p.y - waist);

    // Stiff oilcloth bridges the folds beneath it.
    const float depth = 0.008f + 0.022f * drop, apron = ramp(-0.012f, 0.012f, inApron(p));
    // Subtracting pushes the surface outwards. Under the apron the folds are fewer and shallower,
    // on top of a steady 0.9 of the depth.
    side -= glm::mix(depth * folds(p, 17), depth * (0.9f + 0.45f * folds(p + Vec3(0, 3, 0), 11)), apron);
    // Hollows the skirt only in the lowest 0.12 above the hem, leaving a wall 0.045 thick; higher
    // up it stays solid. The top runs 0.05 past the waist so that it can melt into the bodice.
    const float hem = hemHeight(p), underside = std::max(side + 0.045f, p.y - hem - 0.12f);
    return common(common(side * 0.85f, std::max(hem - p.y, p.y - waist - 0.05f), 0.015f), -underside, 0.02f);
}

/// Cloth that has ridden up into rings: on the sleeves, and across the bodice.
float rucks(Vec3 p) {
    const Vec3 half = mirrored(p);
    const float onSleeve = ramp(0.26f, 0.36f, half.x),
                along = glm::mix(p.y + 0.6f * half.x, p.y - 0.6f * half.x, onSleeve);
    // Ridges are sharpest where the noise crosses zero. They are weak on the bodice, at 0.35, and
    // strongest on the sleeve around x = 0.62.
    return (1 - 2 * std::abs(noise({along * 15, p.x * 4, p.z * 5}))) *
           (0.35f + onSleeve * (0.3f + bell(half.x - 0.62f, 0.12f)));
}

Form dressForm(const Build& build) {
    const Vec3 shoulder = build.at[bone::armRight], elbow = build.at[bone::forearmRight],
               wrist = build.at[bone::handRight];
    Clay bodice;
    bodice.egg({0, 2.26f, 0.02f}, {0.215f, 0.33f, 0.17f}, 0.05f)
        .egg({0, 2.49f, -0.06f}, {0.19f, 0.23f, 0.19f}, 0.08f)
        .egg({0, 1.95f, 0}, {0.17f, 0.25f, 0.135f}, 0.06f)
        .egg({0.08f, 2.2f, 0.11f}, {0.09f, 0.12f, 0.08f}, 0.06f)
        .rod({{0, 2.65f, 0.02f, 0.085f}, Vec4(shoulder, 0.06f)}, 0.06f)
        .egg({0, 2.44f, 0.04f}, {0.37f, 0.17f, 0.13f}, 0.05f)
        .rod({{0, 2.6f, 0.07f, 0.11f}, {0, 2.73f, 0.13f, 0.09f}}, 0.04f)
        .hollow(throat, Vec3(0.105f), 0.01f)
        .egg({0, 2.6f, 0.2f}, {0.026f, 0.034f, 0.016f}, 0.005f)
        .rod({Vec4(shoulder - Vec3(0.01f, 0.02f, 0), 0.07f), Vec4(glm::mix(shoulder, elbow, 0.45f), 0.08f),
              Vec4(elbow, 0.064f), Vec4(glm::mix(elbow, wrist, 0.8f), 0.047f)},
             0.02f)
        .rod({Vec4(glm::mix(elbow, wrist, 0.74f), 0.052f), Vec4(glm::mix(elbow, wrist, 0.86f), 0.056f)}, 0.005f)
        .hollow(wrist, Vec3(0.06f), 0.005f);
    // The Clay is captured by value because the form is used after this function has returned. It
    // is sampled at the mirrored point, so one modelled arm serves for both, while rucks() also
    // reads the unmirrored x and creases each side differently.
    return [bodice](Vec3 p) {
        float top = bodice(mirrored(p));
        if (std::abs(top) < 0.08f) {
            // Oilcloth and straps lie flat, at a constant 0.009 in place of the rucks; the shawl
            // then covers both at 0.015, give or take its folds.
            const float worn =
                glm::mix(0.009f * rucks(p), 0.009f, ramp(-0.01f, 0.01f, std::max(inApron(p), inStraps(p))));
            top -= glm::mix(worn, 0.015f + 0.007f * shawlFolds(p), ramp(-0.015f, 0.015f, inShawl(p)));
        }
        return merge(top, skirt(p), 0.02f);
    };
}

Daub paintCloth(Vec3 p) {
    Daub daub{Vec3(0.205f, 0.2f, 0.21f) * (1 + 0.2f * mottle(p * Vec3(9, 3, 9)) + 0.12f * noise(p * 130.0f))};
    // The same folds that skirt() raises, so crests come out lighter. The limit on x leaves
    // sleeves hanging below the waist to rucks().
    const float crest = p.y < waist && std::abs(p.x) < 0.5f + (waist - p.y) * 0.1f ? folds(p, 17) : rucks(p);
    daub.color *= 1 + 0.22f * crest;
    daub.relief = 0.003f * std::abs(noise(p * Vec3(38, 7, 38)));
    daub.cover(0x5a5042, ramp(0.45f, 0, p.y - hemHeight(p) + 0.2f * mottle(p * 8.0f)) * 0.75f);

    // Yellowed lace at the throat and wrists, and a row of buttons under a brooch.
    const float collar = ramp(0.135f, 0.128f, glm::distance(p, throat));
    const float lace =
        std::max(collar, ramp(1.745f, 1.735f, p.y - 0.65f * (std::abs(p.x) - 0.75f)) * ramp(0.6f, 0.7f, std::abs(p.x)));
    daub.cover(0x9a917a, lace * (0.7f + 0.4f * noise(p * 110.0f)));
    if (p.z > 0.1f && p.y > 2.36f) {
        // The remainder repeats one button every 0.055 in height. Between the bib's top at 2.36
        // and the fade at 2.57 that leaves those at 2.365, 2.42, 2.475 and 2.53, clear of the
        // brooch at 2.6.
        daub.cover(0x5c5954,
                   ramp(0.013f, 0.008f, std::hypot(p.x, std::remainder(p.y, 0.055f))) * ramp(2.57f, 2.55f, p.y));
        daub.cover(0x6a6048, bell(std::hypot(p.x * 1.3f, p.y - 2.6f) - 0.027f, 0.006f));
    }
    return daub;
}

Daub paintOilcloth(Vec3 p, float inside) {
    Daub daub{Vec3(0.66f, 0.64f, 0.55f) * (1 + 0.14f * mottle(p * Vec3(14, 4, 14)) + 0.07f * noise(p * 90.0f))};
    const float crack = bell(noise(p * Vec3(17, 9, 17)), 0.05f) * ramp(-0.2f, 0.6f, noise(p * 5.0f));
    const float damp = mottle(p * Vec3(4, 2.5f, 4) + 2.0f);
    daub.cover(0x645a42, 0.5f * ramp(0.1f, 0.2f, damp) + 0.3f * bell(damp - 0.12f, 0.04f));
    daub.cover(0x463c2c, 0.55f * ramp(0.06f, 0, inside) + 0.4f * crack + 0.4f * ramp(1.2f, 0.7f, p.y));
    // A broken line of stitches 0.018 in from the edge; the sine cuts it into dashes about 0.024
    // apart.
    daub.cover(0x2e281e, 0.7f * bell(inside - 0.018f, 0.004f) * ramp(-0.2f, 0.3f, std::sin((p.x + p.y) * 260)));

    // She wipes her hands on her lap, and it runs.
    const float wiped = bell(glm::distance(Vec2(p), {0.1f, 1.5f}), 0.22f) +
                        0.8f * bell(glm::distance(Vec2(p), {-0.16f, 1.25f}), 0.16f) +
                        0.7f * bell(glm::distance(Vec2(p), {0.03f, 2.2f}), 0.1f);
    // Noise that changes fast across and slowly down gives long upright streaks.
    const float runs =
        ramp(0.35f, 0.75f, noise({p.x * 55, p.y * 1.6f, 0})) * bell(p.y - 1.2f, 0.35f) * bell(p.x - 0.05f, 0.2f);
    const float soaked = p.z > 0 ? wiped + 0.45f * mottle(p * Vec3(24, 9, 20)) : 0;
    daub.cover(0x5e4230, 0.6f * ramp(0.2f, 0.6f, soaked));
    daub.cover(0x38201a, 0.85f * ramp(0.62f, 1, soaked) + 0.8f * runs);
    daub.cover(0x341c16, 0.85f * ramp(0.72f, 0.8f, noise(p * 60.0f) + 0.25f * wiped - 0.08f));
    daub.relief = -0.002f * crack + 0.016f * std::abs(noise({p.x * 9 + p.y * 3, p.y * 5, p.z * 6}));
    return daub;
}

/// Coarse crochet, with a ragged fringe.
Daub paintShawl(Vec3 p, float inside) {
    const float stitch = 1.6f * noise(p * Vec3(170, 90, 170)), fringe = noise({(p.x + 0.6f * p.z) * 130, p.y * 8, 0});
    const float pattern = glm::mix(fringe * 2.5f, stitch, ramp(0.03f, 0.05f, inside));
    return {Vec3(0.235f, 0.23f, 0.225f) * (1 + 0.16f * pattern + 0.2f * shawlFolds(p) + 0.25f * mottle(p * 12.0f))};
}

Daub paintDress(Vec3 p) {
    // The shawl lies over everything else, so it has to be tested first.
    if (inShawl(p) > 0) return paintShawl(p, inShawl(p));
    const float inside = std::max(inApron(p), inStraps(p));
    Daub cloth = paintCloth(p);
    // Darkens the dress to about half along the edge of whatever lies on it, like a contact
    // shadow.
    cloth.color *= 1 - 0.5f * bell(std::max(inside, inShawl(p)), 0.025f);
    if (inside < -0.004f) return cloth;
    // A neck strap is at most 0.016 deep and would lie wholly in the darkest part of the apron's
    // border; the added 0.02 moves it inwards.
    Daub apron = paintOilcloth(p, inStraps(p) > 0 ? inStraps(p) + 0.02f : inside);
    apron.color = glm::mix(cloth.color, apron.color, ramp(-0.004f, 0.004f, inside));
    return apron;
}

Piece boot(const Build& build, bone::Index foot) {
    Clay leather;
    leather.rod({{0, 0.55f, 0.035f, 0.062f}, {0, 0.2f, 0, 0.058f}, {0, 0.08f, -0.02f, 0.07f}}, 0.02f)
        .rod({{0, 0.14f, 0.03f, 0.06f}, {0, 0.05f, 0.2f, 0.068f}, {0, 0.04f, 0.32f, 0.042f}}, 0.04f)
        .egg({0, 0.01f, 0.2f}, {0.085f, 0.03f, 0.18f}, 0.005f)
        .hollow({0, -0.01f, 0.075f}, {0.3f, 0.05f, 0.05f}, 0.01f);
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.23f, 0.18f, 0.14f) * (1 + 0.35f * mottle(p * 25.0f)), 0.003f * noise(p * Vec3(15, 70, 40))};
        const float laces =
            bell(std::remainder(p.y - p.z + std::abs(p.x), 0.04f), 0.007f) * ramp(0.032f, 0.026f, std::abs(p.x));
        daub.cover(0x7a6e58, laces * ramp(0, 0.02f, p.z) * ramp(0.11f, 0.13f, p.y));
        daub.cover(0x554a3a, 0.7f * ramp(0.07f, 0.02f, p.y + 0.03f * noise(p * 30.0f)));
        return daub;
    };
    // Below 0.14 the boot follows the foot and above 0.26 the shin, with the weights adding up to
    // 1 between. It relies on the shin's index coming just before the foot's.
    const auto bind = [foot](Vec3 p) {
        const float onShin = ramp(0.14f, 0.26f, p.y);
        return std::vector<Pull>{{foot, 1 - onShin}, {foot - 1, onShin}};
    };
    // Only x and z of the joint are used, so y = 0 in the boot is the floor, and the form is cut
    // flat there.
    return {.placement = {{build.at[foot] * Vec3(1, 0, 1)}},
            .form = [leather](Vec3 p) { return common(leather(p), -p.y, 0.008f); },
            .bounds = {{-0.13f, -0.04f, -0.14f}, {0.13f, 0.66f, 0.44f}},
            .cell = 0.01f,
            .triangles = 170,
            .paint = paint,
            .shine = 0.2f,
            .binding = bind};
}

/// A turned handle and a flat blade, ribbed on one face for beating wet linen.
Piece bat(const Build& build) {
    const Clay handle =
        Clay().rod({{0, 0, -8, 1.6f}, {0, 0, 8, 1.6f}, {0, 0, 18, 1.9f}}, 1).egg({0, 0, -9}, {2.4f, 2.4f, 1.8f}, 0.8f);
    const auto form = [handle](Vec3 p) {
        // The bat has its own, much larger units, and runs along z. Half its width grows from 1.5
        // at z = 12 to 6.7 at z = 60.
        const float halfWidth = 1.5f + 3.8f * ramp(12, 24, p.z) + 1.4f * ramp(20, 60, p.z);
        const float slab = common(std::abs(p.x) - 1.6f, (std::abs(p.y) - halfWidth) * 0.85f, 0.9f);
        // The far end is rounded: it reaches z = 62 in the middle but 60.2 at y = 6.
        return merge(handle(p), common(slab, std::max(13 - p.z, p.z - 62 + 0.05f * p.y * p.y), 1), 1);
    };
    const auto paint = [](Vec3 p) {
        const float grain = mottle(p * Vec3(1.2f, 1.2f, 0.06f)),
                    rib = std::sin(p.z * 2.2f) * ramp(26, 28, p.z) * ramp(5, 4.4f, std::abs(p.y));
        Daub daub{Vec3(0.56f, 0.49f, 0.4f) * (1 + 0.25f * grain) * (1 - 0.3f * ramp(0.3f, 1, rib)), -0.12f * rib};
        daub.cover(0x33261a,
                   0.6f * ramp(16, 4, p.z) + 0.8f * bell(p.y - 1.5f - grain * 0.4f, 0.2f) * ramp(42, 56, p.z));
        daub.cover(0x341a14, 0.88f * ramp(48, 56, p.z + 13 * mottle(p * Vec3(0.4f, 0.4f, 0.13f))));
        return daub;
    };
    return {.placement = weaponPlacement(build),
            .form = form,
            .bounds = {{-4, -9, -13}, {4, 9, 65}},
            .cell = 0.4f,
            .triangles = 180,
            .paint = paint,
            .detail = 1.5f,
            .binding = boundTo(bone::weapon)};
}

}  // namespace

std::vector<Piece> vormaClothes(const Build& build) {
    // The bounds must enclose the whole form, so a longer hem or wider sleeve needs them enlarged
    // too.
    const Piece dress{.form = dressForm(build),
                      .bounds = {{-1, 0.08f, -0.62f}, {1, 2.9f, 0.62f}},
                      .cell = 0.011f,
                      .triangles = 2800,
                      .magnify = [](Vec3 p) { return p * (1 + 0.5f * ramp(2.1f, 2.6f, p.y)); },
                      .paint = paintDress,
                      .detail = 1.5f,
                      .binding = dressBinding(build)};
    return {dress, boot(build, bone::footLeft), boot(build, bone::footRight), bat(build)};
}

}  // namespace art::figures
