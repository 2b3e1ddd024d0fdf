/*
 * Builds racks, bookcases and wall shelves and fills them with random goods. The furniture is made
 * empty first, then `loaded` adds one `shelfLoad` to each board except the bare one. `shelfLoad`
 * chooses its items with `stock` while it is being drawn, so the goods differ with the random
 * source and take no part in the solids set here. `shelfHeight` places the boards, their solids
 * and the loads alike, so a change to the spacing moves them together.
 */
#include "art/furniture/shelves.h"

#include "art/furniture/cabinet_parts.h"
#include "art/furniture/clutter.h"

namespace art {

namespace {

// One candidate for a shelf. The yaw is a limit in degrees and also tells `shelfLoad` how much the
// item may stray in depth; the default suits round things.
struct Stock {
    Prop prop;
    float yaw = 180;  ///< how far it may be turned
};

Stock stock(Load load, platform::Random& random, float room) {
    // `pick` indexes the four pieces of crockery below, so it has to stay within 0 to 3. For jars,
    // tins and bottles, 0 selects the odd one out.
    const int pick = random.range(0, 4);
    switch (load) {
        case Load::jars: return {pick ? jar() : tin()};
        case Load::tins: return {pick ? tin() : tin().with(tin(), {0, 0.15f, 0})};
        case Load::bottles: return {pick ? bottle() : jar()};
        case Load::crockery: return {std::array{plateStack(3), bowl(), cup(), jug()}[std::size_t(pick)]};
        case Load::books:
            // A row of books fills the room left, up to a random limit, but is never under 0.45.
            // With 0.6 left it is 0.6 long; with 0.2 left it is still 0.45, and `shelfLoad`
            // rejects it.
            return {pick ? bookRow(std::clamp(room, 0.45f, random.between(0.8f, 1.4f))) : bookStack(random.range(2, 5)),
                    0};
        case Load::linen: return {foldedLinen(2 + pick), 5};
        case Load::tools: return {pick < 2 ? tin().scaled(1.5f) : handTool(random.range(0, 4)), 15};
        case Load::nothing: break;
    }
    return {};
}

Prop loaded(Prop prop, Load load, float width, float fill, int boards, int bareBoard) {
    for (int i = 0; i < boards; ++i) {
        // A `bareBoard` of -1 matches no index, so each board is filled.
        if (i != bareBoard) prop = prop.with(shelfLoad(load, width, fill), {0, shelfHeight(i), 0.08f});
    }
    return prop;
}

}  // namespace

Prop shelfLoad(Load load, float width, float fill) {
    const auto build = [=](Shape& shape) {
        platform::Random& random = shape.random();
        for (float x = -width / 2; load != Load::nothing && x < width / 2;) {
            const auto [prop, yaw] = stock(load, random, width / 2 - x - 0.01f);
            // The fit is tested first, so nothing hangs over the end and no chance is drawn for an
            // item that is too wide.
            if (x + prop.size.x <= width / 2 && random.chance(fill)) {
                shape.at({x + prop.size.x / 2, 0, random.spread(yaw > 90 ? 0.08f : 0.02f)}).askew(yaw).add(prop);
            }
            // x moves on even when the item is left out, so a lower `fill` leaves gaps as wide as
            // real items. The added 0.01 or more also guarantees that the loop ends.
            x += prop.size.x + random.between(0.01f, 0.1f);
        }
    };
    return {build, {width, 0.56f, 0.5f}};
}

Prop shelves(const Shelves& shelves) {
    constexpr float depth = 0.8f;
    // Four boards give 0.3 + 2.25 + 0.3 = 2.85. `x` is the centre line of the posts, 0.05 in from
    // the ends.
    const float width = shelves.width, height = shelfHeight(shelves.boards - 1) + 0.3f, x = width / 2 - 0.05f;
    Prop prop{[=](Shape& shape) {
                  const Shape wood = finished(shape, shelves.finish).varied(0.3f);
                  for (const Shape& post : wood.corners(x, depth / 2 - 0.05f))
                      post.slab(standing({0.1f, height, 0.1f}), face::bottom);
                  for (int i = 0; i < shelves.boards; ++i) {
                      // The origin of this frame is the board's upper face, so the plank is
                      // centred 0.03 below it and goods stand at 0.
                      const Shape level = wood.at({0, shelfHeight(i), 0});
                      level.askew(0.4f, 0.25f).slab({0, -0.03f, 0}, {width + 0.08f, 0.06f, depth - 0.05f});
                      for (const Shape& side : level.sides(x))
                          side.slab({0, -0.11f, 0}, {0.06f, 0.1f, depth - 0.2f}, face::top | face::front | face::back);
                  }
                  wood.bar({-x, 0.3f, -depth / 2}, {x, height - 0.3f, -depth / 2}, {0.03f, 0.14f});
              },
              {width, height, depth}};
    // The ends and the back are closed by thin solids although the rack is drawn open there. The
    // boards are separate, which leaves the space between them free to reach into.
    for (const float side : {-x, x}) prop.solids.push_back(standing({0.1f, height, depth}, {side, 0, 0}));
    prop.solids.push_back(standing({width, height, 0.06f}, {0, 0, 0.03f - depth / 2}));
    for (int i = 0; i < shelves.boards; ++i)
        prop.solids.push_back(standing({width, 0.06f, depth}, {0, shelfHeight(i) - 0.06f, 0}));
    return loaded(prop, shelves.load, width - 0.24f, shelves.fill, shelves.boards, shelves.bareBoard);
}

Prop bookcase(const Bookcase& bookcase) {
    constexpr float depth = 0.7f;
    // The top is taken from one board more than there are, so the highest shelf keeps its full
    // clearance. Five boards give 4.05 + 0.14 = 4.19.
    const float width = bookcase.width, top = shelfHeight(bookcase.boards) + 0.14f;
    Carcass body{{{-width / 2, 0, -depth / 2}, {width / 2, top - 0.16f, depth / 2}}, shelfHeight(0)};
    // Board 0 is left out because its height is already passed to the carcass above.
    for (int i = 1; i < bookcase.boards; ++i) body.shelves.push_back(shelfHeight(i));
    const Prop empty = body.prop(bookcase.finish, top, [=](const Shape& wood) {
        cornice(wood, {width, depth + 0.06f}, top);
        wood.moulding({{0.06f, 0}, {0.06f, 0.18f}, {0, 0.26f}}, rectangle(width, depth));
        for (const Shape& side : wood.sides(width / 2 - 0.06f)) {
            side.slab({0, top / 2, depth / 2 + 0.015f}, {0.12f, top - 0.44f, 0.03f}, face::top | face::bottom);
        }
    });
    return loaded(empty, Load::books, width - 0.16f, bookcase.fill, bookcase.boards, bookcase.bareBoard);
}

Prop wallShelf(float width, Load load, Finish finish) {
    const Bounds board{{-width / 2, -0.06f, 0}, {width / 2, 0, 0.55f}};
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, finish);
        wood.box(board.centre(), board.size(), 0.015f, face::back);
        for (const Shape& side : wood.sides(width / 2 - 0.25f)) {
            // The turn points the outline's x away from the wall, so the brackets reach 0.44 under
            // a board 0.55 deep.
            side.turned({0, -90, 0})
                .extrude({{0, -0.06f}, {0, -0.5f}, {0.08f, -0.46f}, {0.13f, -0.26f}, {0.38f, -0.15f}, {0.44f, -0.06f}},
                         0.06f);
        }
    };
    // Only the board is solid, not the brackets. A load 0.5 deep, centred at 0.29, spans 0.04 to
    // 0.54 and so stays on the board.
    return Prop{build, {width, 0.5f, 0.55f}, {board}}.with(shelfLoad(load, width - 0.1f, 0.8f), {0, 0, 0.29f});
}

}  // namespace art
