/*
 * Builds door leaves in several styles, and the stops they shut against. `doorLeaf` picks a maker
 * by style and hands it a pen already mirrored and moved to the hinge, so the makers work on a
 * leaf centred on x = 0 that stands on y = 0. They combine a few shared pieces: a frame with
 * filled openings, boards, hinges and handles. Details for both sides are drawn once through
 * `bothFaces`, and the finished mesh is darkened last, so that the dirt covers wood and metal
 * alike.
 */
#include "art/architecture/doors.h"

#include <fmt/format.h>

namespace art {
namespace {

// Leaves are modelled standing on the origin, with their hinges toward -x.

constexpr float skin = doorThickness / 2, handleHeight = 1.8f, stile = 0.27f;
// These masks name the faces to leave out, those that other parts hide; `onlyFront` therefore
// lists all the others.
constexpr unsigned ends = face::left | face::right, onlyFront = face::all & ~face::front;

// A stretch of height on the leaf, measured from its foot.
struct Span {
    float from, to;

    float middle() const { return (from + to) / 2; }
    float length() const { return to - from; }
};

/// The side that it opens toward, and the other one mirrored.
std::array<Shape, 2> bothFaces(const Shape& shape) {
    // The second pen is mirrored before it is moved, so its z also counts outward: 0.02 lands at
    // 0.09 on one and at -0.09 on the other. x is not mirrored, so a handle keeps to the same edge
    // on both faces. The back face is element 1.
    return {shape.at({0, 0, skin}), shape.scaled({1, 1, -1}).at({0, 0, skin})};
}

// A point that narrows from `radius` to nothing; the quarter turn aims it out of the face, with
// its base at `at`.
void stud(const Shape& metal, Vec3 at, float radius = 0.035f) {
    metal.at(at, {90, 0, 0}).lathe({{radius, 0}, {0, radius * 0.8f}}, 4);
}

/// Stiles and rails round `rows` of openings; `fill` gets a pen in the middle of each opening, on either face.
void framed(const Shape& wood, Vec2 size, std::initializer_list<Span> rows, int columns,
            const std::function<void(const Shape&, Vec2)>& fill) {
    constexpr float muntin = 0.22f;
    // For a leaf 2 wide with two columns, `inner` is 1.46 and each opening is 0.62 wide, centred
    // on x = -0.42 and 0.42 with the muntin between them.
    const float inner = size.x - 2 * stile, width = (inner - muntin * float(columns - 1)) / float(columns);
    const auto rail = [&](Span span) {
        wood.box({0, span.middle(), 0}, {inner, span.length(), doorThickness}, 0.008f, ends);
    };
    for (const Shape& side : wood.sides((size.x - stile) / 2)) {
        side.box({0, size.y / 2, 0}, {stile, size.y, doorThickness}, 0.008f, face::bottom);
    }
    // The top of the last opening, from which the next rail starts. The rows must therefore run
    // from bottom to top without overlapping.
    float below = 0;
    for (const Span& row : rows) {
        rail({below, row.from});
        below = row.to;
        // Only two columns get a bar between them; with more, the gaps would stay open, so
        // `columns` must be 1 or 2.
        if (columns == 2)
            wood.slab({0, row.middle(), 0}, {muntin, row.length(), doorThickness}, face::top | face::bottom);
        for (int column = 0; column < columns; ++column) {
            const float x = (width - inner) / 2 + float(column) * (width + muntin);
            // Runs twice for each opening, once on either face, with z = 0 at the surface of the
            // frame. A fill that goes into negative z is sunk into the leaf.
            for (const Shape& face : bothFaces(wood)) fill(face.at({x, row.middle(), 0}), {width, row.length()});
        }
    }
    rail({below, size.y});
}

void mouldedPanel(const Shape& wood, Vec2 size) {
    constexpr float bead = 0.07f;
    // The bead starts 0.015 out on the frame, so no crack shows, and ends 0.02 deep, just where
    // the raised panel begins.
    mitredFrame(wood.tinted(0.92f), size, {{-0.015f, 0}, {0.012f, 0.022f}, {bead, -0.02f}});
    raisedPanel(wood.at({0, 0, -0.02f}), size - 2 * bead, 0.03f);
}

/// Upright boards that fill `size` about the origin, with a dark groove between each two.
void boards(const Shape& wood, Vec2 size, float width) {
    // Fits a whole number of boards by stretching them: 0.8 at a width of 0.27 gives 3 boards with
    // a pitch of 0.267. `size.x` must be at least half of `width`, or the count rounds to 0 and no
    // board is made.
    const float count = std::round(size.x / width), pitch = size.x / count;
    for (float i = 0; i < count; ++i) {
        wood.varied(0.3f).box({(i + 0.5f) * pitch - size.x / 2, 0, -0.03f}, {pitch - 0.008f, size.y, 0.06f}, 0.014f,
                              face::back | face::top | face::bottom);
    }
    // Lies 0.03 behind the front of the boards, so it shows only through the gaps of 0.008 between
    // them.
    wood.tinted(0.15f).slab({0, 0, -0.03f}, {size, 0}, onlyFront);
}

void leverHandles(const Shape& metal, Vec2 size) {
    // The middle of the stile at the free edge, opposite the hinges.
    for (const Shape& face : bothFaces(metal.at({(size.x - stile) / 2, handleHeight, 0}))) {
        const Outline plate{{0, -0.36f}, {0.07f, -0.29f}, {0.07f, 0.13f}, {0, 0.2f}, {-0.07f, 0.13f}, {-0.07f, -0.29f}};
        face.tinted(0.75f).extrude(plate, 0.03f, face::back);
        face.tube({{0, 0, 0}, {0, 0, 0.1f}, {-0.05f, 0, 0.13f}, {-0.2f, 0.005f, 0.13f}, {-0.3f, -0.03f, 0.12f}}, 0.026f,
                  5);
        // Rounds off the open end of the tube, so its centre must stay equal to the tube's last
        // point.
        face.ellipsoid({-0.3f, -0.03f, 0.12f}, Vec3(0.034f), 5);
        face.tinted(0.03f).at({0, -0.17f, 0.018f}).disc(0.022f, 6);
        face.tinted(0.03f).slab({0, -0.21f, 0.018f}, {0.022f, 0.06f, 0}, onlyFront);
    }
}

void pinHinges(const Shape& metal, Vec2 size) {
    // Hinges sit only on the +z face, the side that the leaf opens toward.
    for (const float y : {0.55f, size.y - 0.6f}) {
        metal.at({0.02f - size.x / 2, y, skin + 0.02f})
            .lathe({{0, -0.2f}, {0.035f, -0.14f}, {0.035f, 0.14f}, {0, 0.2f}}, 5);
    }
}

void strapHinges(const Shape& iron, Vec2 size, std::initializer_list<float> heights) {
    // Reaches 1.5 in from the hinged edge whatever the width, so it suits only leaves wider than
    // that.
    const Outline strap{{0, -0.08f}, {1.2f, -0.04f}, {1.3f, -0.1f}, {1.5f, 0}, {1.3f, 0.1f}, {1.2f, 0.04f}, {0, 0.08f}};
    for (const float y : heights) {
        const Shape hinge = iron.at({-size.x / 2, y, skin});
        hinge.extrude(strap, 0.04f, face::back);
        hinge.cylinder({0.03f, -0.12f, 0.02f}, 0.045f, 0.24f, 5);
        for (const float x : {0.25f, 0.7f, 1.3f}) stud(hinge, {x, 0, 0.02f});
    }
}

void pulls(const Shape& shape, Vec2 size, float length, float radius) {
    for (const Shape& face : bothFaces(shape.at({size.x / 2 - 0.2f, handleHeight + 0.1f, 0}))) {
        // The quarter turn stands the bow upright.
        bowHandle(face.turned({0, 0, 90}), length, radius);
    }
}

void panelled(const Shape& wood, Vec2 size, std::initializer_list<Span> rows, int columns, const Material& metal) {
    // `rows` must suit `mouldedPanel`, which takes a bead of 0.07 off each side of an opening.
    framed(wood, size, rows, columns, mouldedPanel);
    leverHandles(wood.with(metal), size);
    pinHinges(wood.with(metal), size);
}

void fourPanel(const Shape& wood, Vec2 size) {
    // Ending the top row at `size.y - stile` makes the top rail as broad as the stiles.
    panelled(wood, size, {{0.45f, 1.5f}, {1.92f, size.y - stile}}, 2, materials::brass());
}

void threePanel(const Shape& wood, Vec2 size) {
    panelled(wood, size, {{0.42f, 1.45f}, {1.7f, 2.3f}, {2.55f, size.y - stile}}, 1, materials::steel());
}

void sixPanel(const Shape& wood, Vec2 size) {
    const Shape iron = wood.with(materials::iron());
    framed(wood, size, {{0.5f, 1.5f}, {1.85f, 2.95f}, {3.25f, size.y - stile}}, 2, mouldedPanel);
    // Both heights fall on rails, 0 to 0.5 and 2.95 to 3.25, so the straps do not cross the
    // panels.
    strapHinges(iron, size, {0.3f, 3.1f});
    for (const Shape& face : bothFaces(iron)) {
        // Six studs, from -0.9 to 0.6, along the middle of the rail between 1.5 and 1.85. The row
        // stops short of the free edge to leave room for the ring.
        for (float x = -0.9f; x < 0.7f; x += 0.3f) stud(face, {x, 1.675f, 0}, 0.05f);
        const Shape rose = face.at({size.x / 2 - 0.22f, 1.7f, 0.01f});
        rose.disc(0.12f, 8);
        stud(rose, Vec3(0), 0.07f);
        rose.tube(arc({0, -0.14f, 0.04f}, {0.14f, 0.15f}), 0.022f, 4);
    }
}

void swinging(const Shape& wood, Vec2 size) {
    framed(wood, size, {{0.7f, 1.6f}, {1.9f, size.y - stile}}, 1, mouldedPanel);
    for (const Shape& face : bothFaces(wood.with(materials::brass()).tinted(0.8f))) {
        face.box({(size.x - stile) / 2, 2.15f, 0}, {0.2f, 0.75f, 0.03f}, 0.01f, face::back);
        // Spans 0.07 to 0.53 in height, inside the bottom rail, which ends at 0.7.
        face.box({0, 0.3f, 0}, {size.x - 0.16f, 0.46f, 0.03f}, 0.01f, face::back);
    }
}

void boarded(const Shape& wood, Vec2 size) {
    constexpr Span pane{2.4f, 3.75f};
    const Shape grey = finished(wood, Finish::weathered), iron = wood.with(materials::iron());
    framed(wood, size, {{0.45f, 2.05f}, pane}, 1, [&](const Shape& opening, Vec2 extent) {
        // The height tells the two openings apart: the boards' is 1.6 and the pane's 1.35. If
        // either span changes, the limit must still lie between them.
        const bool glazed = extent.y < 1.5f;
        if (!glazed) return boards(opening.at({0, 0, -0.025f}), extent, 0.27f);
        opening.with(materials::windowPane()).picture({0, 0, -0.05f}, extent);
        // The glazing bar is 0.04 deep and touches the glass at -0.05, so its back is left out.
        opening.slab({0, 0, -0.03f}, {0.06f, extent.y, 0.04f}, face::back);
    });
    for (const Shape& face : bothFaces(grey)) {
        for (const float y : {2.62f, 3.08f, 3.56f}) {
            // Each plank on each face draws its own tilt, so no two need match. The heights leave
            // strips of glass to be seen between them.
            const Shape plank = face.at({0, y, 0.03f}, {0, 0, wood.random().spread(5)});
            plank.slab(Vec3(0), {size.x - 0.25f, 0.32f, 0.06f}, face::back);
            for (const Shape& end : plank.with(materials::rust()).sides(size.x / 2 - 0.22f)) stud(end, {0, 0, 0.03f});
        }
    }
    leverHandles(iron, size);
    pinHinges(iron, size);
}

/// The edges of a leaf whose faces are made apart.
void rim(const Shape& wood, Vec2 size) {
    // Boards come without tops and bottoms, and this closes the leaf round them. It is 0.02
    // thinner than the door, so the edges lie 0.01 behind either face.
    wood.slab({0, size.y / 2, 0}, {size, doorThickness - 0.02f}, face::front | face::back);
}

void plank(const Shape& wood, Vec2 size) {
    // `x` is half the length of the ledges. The strap hinges share the heights `low` and `high`
    // with two of them, on the opposite face.
    const float low = 0.6f, high = size.y - 0.5f, x = size.x / 2 - 0.12f;
    // Only the -z face gets the ledges and the brace; the straps go on the other.
    const Shape iron = wood.with(materials::rust()), back = bothFaces(wood)[1].tinted(0.85f);
    rim(wood, size);
    for (const Shape& face : bothFaces(wood)) boards(face.at({0, size.y / 2, 0}), size, 0.36f);
    for (const float y : {low, 2.35f, high}) {
        back.box({0, y, 0.04f}, {2 * x, 0.28f, 0.08f}, 0.015f, face::back);
        for (const float along : {-0.85f, -0.3f, 0.3f, 0.85f})
            stud(back.with(materials::rust()), {along * x, y, 0.08f});
    }
    // The brace climbs from the hinged side at the foot to the free side at the middle ledge, the
    // way that carries the weight of the free edge down to the hinges.
    back.at({0, 0, 0.03f}).bar({0.15f - x, low, 0}, {x - 0.5f, 2.35f, 0}, {0.06f, 0.24f});
    strapHinges(iron, size, {low, high});
    pulls(iron, size, 0.42f, 0.028f);
}

void heartPlank(const Shape& wood, Vec2 size) {
    const Outline heart{{0, -0.27f}, {0.2f, -0.04f},  {0.25f, 0.09f}, {0.2f, 0.19f},   {0.09f, 0.21f},
                        {0, 0.11f},  {-0.09f, 0.21f}, {-0.2f, 0.19f}, {-0.25f, 0.09f}, {-0.2f, -0.04f}};
    plank(wood, size);
    // Not a hole but a nearly black solid, 0.01 thicker than the door, so that it shows 0.005
    // proud of both faces.
    wood.tinted(0.02f).at({0, 3, 0}).extrude(heart, doorThickness + 0.01f);
}

void sauna(const Shape& wood, Vec2 size) {
    constexpr Span pane{2.25f, 3.05f};
    constexpr float paneWidth = 0.8f;
    const float flank = (size.x - paneWidth) / 2;
    rim(wood, size);
    for (const Shape& face : bothFaces(wood)) {
        // The flanks run the full height and the middle is boarded only above and below the pane.
        // With a width of 2, each flank is 0.6 wide and centred 0.7 from the middle.
        for (const Shape& side : face.sides((paneWidth + flank) / 2)) {
            boards(side.at({0, size.y / 2, 0}), {flank, size.y}, 0.27f);
        }
        for (const Span& span : {Span{0, pane.from}, Span{pane.to, size.y}}) {
            boards(face.at({0, span.middle(), 0}), {paneWidth, span.length()}, 0.27f);
        }
        // Starts 0.08 outside the pane, comes in 0.11 and then drops to the middle plane, so it
        // covers the cut ends of the boards and lines the hole down to the glass.
        mitredFrame(face.at({0, pane.middle(), 0}).tinted(0.7f), Vec2(paneWidth, pane.length()) + 0.16f,
                    {{0, 0}, {0, 0.04f}, {0.11f, 0.04f}, {0.11f, -skin}});
        face.with(materials::glass()).picture({0, pane.middle(), -skin}, {paneWidth, pane.length()});
    }
    pulls(wood.tinted(0.55f), size, 0.7f, 0.045f);
    strapHinges(wood.with(materials::iron()), size, {0.6f, size.y - 0.5f});
}

void steel(const Shape& shape, Vec2 size) {
    const Shape plate = shape.with(materials::chippedPaint(), rgb(0x66726e)), rust = shape.with(materials::rust());
    plate.slab({0, size.y / 2, 0}, {size, doorThickness});
    for (const Shape& face : bothFaces(rust)) {
        mitredFrame(face.at({0, size.y / 2, 0}), size - 0.02f, {{0, 0}, {0, 0.025f}, {0.18f, 0.025f}, {0.19f, 0}});
        for (const float y : {1.3f, 2.8f}) {
            // 0.38 is the frame's margin of 0.02 plus twice its flat border of 0.18, so the band
            // ends at the border and its ends can be left out.
            face.slab({0, y, 0.01f}, {size.x - 0.38f, 0.17f, 0.02f}, face::back | ends);
            for (float x = -0.75f; x < 0.8f; x += 0.375f) stud(face, {x, y, 0.02f}, 0.04f);
        }
        // 0.1 in from the edge is the middle of the frame's border, which runs from 0.01 to 0.19.
        for (const Shape& side : face.sides(size.x / 2 - 0.1f)) {
            for (float y = 0.12f; y < size.y; y += 0.48f) stud(side, {0, y, 0.025f}, 0.04f);
        }
    }
    // Moved 0.2 further in than on the other doors, since the usual place lies at the inner edge
    // of the riveted border.
    pulls(shape.with(materials::steel()).at({-0.2f, 0, 0}), size, 0.6f, 0.035f);
    for (const float y : {0.5f, 1.9f, 3.3f}) rust.cylinder({0.04f - size.x / 2, y, skin + 0.04f}, 0.065f, 0.4f, 6);
}

/// Mops and boots have dirtied the foot of every door, and smoke its head.
void soil(platform::MeshData& mesh, float height) {
    // Multiplies the colours already there, so it has to run after the maker, and once only. At
    // the floor `dirt` is 0.5, which leaves 71 % of the red and 64 % of the blue. `height` must
    // exceed 2.4 for the upper step to be defined.
    for (platform::Vertex& vertex : mesh.vertices) {
        const float y = vertex.position.y;
        const float dirt = 0.5f * (1 - glm::smoothstep(0.0f, 1.5f, y)) + 0.25f * glm::smoothstep(2.4f, height, y);
        const Color stain(glm::mix(Vec3(1), Vec3(0.42f, 0.36f, 0.28f), dirt), 1);
        vertex.color = platform::toBytes(platform::fromBytes(vertex.color) * stain);
    }
}

}  // namespace

platform::MeshRecipe doorLeaf(const DoorLook& look, Vec2 size, float reach) {
    // Has to come before `build` copies `size`: a width of 2.04 is then both built and named as
    // 2.0.
    size = glm::round(size * 10.0f) / 10.0f;  // as exact as the name says
    const auto build = [=](Shape& shape) {
        // Indexed by `DoorStyle`, so the order must match the enum exactly.
        constexpr std::array makers{fourPanel, threePanel, sixPanel, swinging, boarded,
                                    plank,     heartPlank, sauna,    steel};
        // Moves the hinged edge to the origin, inside the mirroring: a leaf 2 wide covers x from 0
        // to 2, or from 0 to -2 when `reach` is -1. As `reach` is used as a scale, it should be 1
        // or -1; the name records only its sign.
        const Shape wood = finished(shape, look.finish).scaled({reach, 1, 1}).at({size.x / 2, 0, 0});
        makers[std::size_t(look.style)](wood, size);
        soil(shape.mesh(), size.y);
    };
    return model(fmt::format("door/{}_{}_{:.1f}x{:.1f}_{}", int(look.style), int(look.finish), size.x, size.y,
                             reach > 0 ? "left" : "right"),
                 build);
}

Prop doorStops(Finish finish, Vec2 size, float from, float to) {
    return {[=](Shape& shape) {
        constexpr float strip = 0.05f;
        // Centred on x = 0, unlike a leaf, which starts at its hinge. `from` must be less than
        // `to`, as their difference is the depth.
        const Shape wood = finished(shape, finish).at({0, 0, (from + to) / 2});
        for (const Shape& side : wood.sides((size.x - strip) / 2)) {
            side.slab({0, size.y / 2, 0}, {strip, size.y, to - from}, face::right | face::top | face::bottom);
        }
        // Head and threshold fit between the upright strips, which hide their ends.
        wood.slab({0, size.y - strip / 2, 0}, {size.x - 2 * strip, strip, to - from}, face::top | ends);
        wood.slab({0, strip / 2, 0}, {size.x - 2 * strip, strip, to - from}, face::bottom | ends);
    }};
}

}  // namespace art
