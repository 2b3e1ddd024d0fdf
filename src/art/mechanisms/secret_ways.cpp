#include "art/mechanisms/secret_ways.h"

#include "art/architecture/trim.h"
#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/shelves.h"
#include "art/items/items.h"
#include "art/materials/materials.h"

namespace art::secretWays {

using namespace materials;
using platform::ClipData;
using platform::fromEuler;
using platform::Material;
using platform::Pose;

namespace {

/// `share` of the way from 0 to 1 in `seconds`, slow at both ends.
float eased(float time, float seconds) {
    return glm::smoothstep(0.0f, seconds, time);
}

}  // namespace

platform::MeshRecipe panel(Vec3 size, const Material& paper, const Material& wainscot, const Material& trim) {
    return model("secret_ways/panel", [=](Shape& shape) {
        const float face = -0.01f, back = size.z;
        finished(shape, Finish::pine).tinted(0.6f).slab({-size.x / 2, size.y / 2, size.z / 2}, size);
        // The study's side is the study's wall: wainscot, rail, paper and skirting run on across it.
        shape.with(wainscot).aligned().slab({-size.x / 2, dadoHeight / 2, face}, {size.x, dadoHeight, 0.02f});
        shape.with(paper).aligned().slab({-size.x / 2, (size.y + dadoHeight) / 2, face},
                                         {size.x, size.y - dadoHeight, 0.02f});
        const Shape wood = shape.with(trim);
        buildDadoRail(wood, {{-size.x, dadoHeight, face - 0.01f}, {0, dadoHeight, face - 0.01f}});
        buildSkirting(wood, {{-size.x, 0, face - 0.01f}, {0, 0, face - 0.01f}});
        // The passage side: rough boards on battens, and the iron that it hangs by.
        const Shape boards = shape.with(greyWood()).varied(0.3f);
        constexpr int planks = 5;
        for (int plank = 0; plank < planks; ++plank) {
            const float width = size.x / planks;
            boards.box({-width * (float(plank) + 0.5f), size.y / 2, back + 0.01f},
                       {width - 0.02f, size.y - 0.02f, 0.02f}, 0.008f);
        }
        for (const float y : {0.5f, size.y / 2, size.y - 0.5f}) {
            boards.box({-size.x / 2, y, back + 0.05f}, {size.x - 0.1f, 0.2f, 0.06f}, 0.01f);
        }
        const Shape iron = shape.with(materials::iron()).varied();
        for (const float y : {0.6f, size.y - 0.6f}) {
            iron.box({-0.4f, y, back + 0.09f}, {0.8f, 0.1f, 0.02f}, 0.005f);
            iron.rod({0.02f, y - 0.12f, back + 0.04f}, {0.02f, y + 0.12f, back + 0.04f}, 0.035f, 6, true);
        }
        iron.box({-size.x + 0.25f, 2.1f, back + 0.07f}, {0.12f, 0.3f, 0.06f}, 0.01f);
    });
}

platform::MeshRecipe rosette() {
    return model("secret_ways/rosette", [](Shape& shape) {
        // Its axis stands out of the wall, toward +z.
        const Shape wood = finished(shape, Finish::oak).turned({90, 0, 0});
        const float r = rosetteSize.x / 2;
        wood.lathe({{0, 0}, {r, 0}, {r, 0.02f}, {r * 0.8f, 0.035f}, {r * 0.55f, 0.03f}, {0, 0.03f}}, 16);
        for (int petal = 0; petal < 8; ++petal) {
            const float turn = float(petal) * 45;
            wood.at({0, 0.03f, 0}, {0, turn, 0}).ellipsoid({0, 0, r * 0.55f}, {0.03f, 0.012f, 0.045f}, 6);
        }
        // The boss: rubbed pale by a thumb, and sitting a little proud, as if it would go in.
        finished(shape, Finish::pine)
            .tinted(1.4f)
            .turned({90, 0, 0})
            .lathe({{0, 0.03f}, {0.045f, 0.03f}, {0.05f, 0.055f}, {0.035f, 0.07f}, {0, 0.072f}}, 12);
    });
}

platform::ClipRecipe panelGives() {
    return {"secret_ways/panel_gives", [] {
                ClipData clip{.length = 0.8f};
                clip.turn("", [](float time) {
                    // It jumps off its catch, and creeps a little further.
                    const float share = 0.7f * std::min(time / 0.12f, 1.0f) + 0.3f * eased(time, 0.8f);
                    return fromEuler({0, littleDegrees * share, 0});
                });
                return clip;
            }};
}

platform::ClipRecipe panelSwings() {
    return {"secret_ways/panel_swings", [] {
                ClipData clip{.length = 2};
                clip.turn("", [](float time) {
                    // Heavy: it starts slow, strikes the passage wall as its sound does, and bounces back a little.
                    const float share =
                        eased(time, 1.55f) - 0.02f * std::sin(glm::clamp(time - 1.55f, 0.0f, 0.31f) * 10);
                    return fromEuler({0, littleDegrees + (openDegrees - littleDegrees) * share, 0});
                });
                return clip;
            }};
}

Prop nicheBookcase() {
    return bookcase({.width = bookcaseWidth, .boards = 5, .fill = 0.92f, .finish = Finish::oak});
}

platform::ClipRecipe bookcaseRolls() {
    return {"secret_ways/bookcase_rolls", [] {
                ClipData clip{.length = 2.3f};
                clip.pose("", [](float time) {
                    // A jerk as the rail takes it, then a heavy roll to the stop that its sound strikes.
                    const float share = eased(time, 2.15f);
                    const float rock = 0.6f * std::sin(time * 9) * (1 - share) * share;
                    return Pose{{bookcaseSlide * share, 0, 0}, fromEuler({0, 0, rock})};
                });
                return clip;
            }};
}

Prop leverPainting() {
    return framedPicture(farmInWinter, leverPaintingSize.x);
}

platform::ClipRecipe paintingSwings() {
    return {"secret_ways/painting_swings", [] {
                ClipData clip{.length = 0.9f};
                const Vec3 hook{-leverPaintingSize.x / 2 + 0.1f, leverPaintingSize.y / 2 - 0.05f, 0};
                clip.pose("", [hook](float time) {
                    // Pulled down by its right side, it swings past and hangs askew on its left hook.
                    const float share = eased(time, 0.5f) + 0.12f * std::sin(glm::clamp(time - 0.5f, 0.0f, 0.4f) * 8);
                    const auto turn = fromEuler({0, 0, -24 * share});
                    return Pose{hook - turn * hook + Vec3(0, 0, 0.03f * share), turn};
                });
                return clip;
            }};
}

Prop bookWall() {
    const Vec3 size = bookWallSize;
    const float inner = size.x - 0.16f;
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut).varied(0.15f);
        for (const Shape& side : wood.sides(size.x / 2 - 0.04f)) {
            side.box({0, size.y / 2, 0}, {0.08f, size.y, size.z}, 0.01f);
        }
        wood.box({0, size.y - 0.2f, 0}, {size.x, 0.4f, size.z}, 0.02f);
        for (int board = 0; board < 5; ++board) {
            wood.box({0, shelfHeight(board) - 0.03f, 0}, {inner, 0.06f, size.z - 0.04f}, 0.01f);
        }
        wood.box({0, 0.14f, size.z / 2 - 0.03f}, {inner, 0.28f, 0.04f}, 0.01f);
        // Bare boards behind: the side that slides into the nursery.
        shape.with(greyWood()).varied(0.3f).slab({0, size.y / 2, -size.z / 2 + 0.02f}, {size.x, size.y, 0.04f});
        cornice(wood, {size.x, 0.1f}, size.y);
    };
    Prop wall{build, size, {standing(size)}};
    // Rows packed tight, so that the one book that is missing shows.
    const float left = -inner / 2, gapLeft = gapAt - gapWidth / 2, gapRight = gapAt + gapWidth / 2;
    const float front = size.z / 2 - 0.21f;
    for (int board = 0; board < 5; ++board) {
        const float y = shelfHeight(board);
        if (board != int(gapBoard)) {
            wall = wall.with(bookRow(inner - 0.02f), {0, y, front});
            continue;
        }
        const Prop towardGap = bookRow(gapLeft - left);
        const Prop fromGap = bookRow(inner / 2 - gapRight);
        // The row ends in a book that leans; mirrored, that one leans on the far side wall and not into the gap.
        const Prop mirrored{[fromGap](Shape& shape) { shape.mirrored().add(fromGap); }, fromGap.size};
        wall = wall.with(towardGap, {(left + gapLeft) / 2, y, front})
                   .with(mirrored, {(gapRight + inner / 2) / 2, y, front});
    }
    return wall;
}

Prop shelvedBook() {
    // A little smaller than in the hand, so that it stands among the others on the board as one of them.
    constexpr float shrink = 0.82f;
    return Prop{[](Shape& shape) {
                    // Lying, the book is 0.46 across, 0.14 thick and 0.6 long, with its spine toward +x.
                    shape.scaled(shrink).at({0, 0.3f, 0}, {-90, -90, 0}).at({0, -0.07f, 0}).add(items::book());
                },
                Vec3(0.14f, 0.6f, 0.46f) * shrink};
}

platform::ClipRecipe bookWallSlides(float back, float along) {
    return {"secret_ways/book_wall_slides", [back, along] {
                ClipData clip{.length = 4};
                clip.move("", [=](float time) {
                    const float out = eased(time, 1.4f), aside = eased(time - 1.2f, 2.8f);
                    return Vec3{-along * aside, 0, -back * out};
                });
                clip.events.push_back({0.02f, std::string(startsToSlide)});
                return clip;
            }};
}

}  // namespace art::secretWays
