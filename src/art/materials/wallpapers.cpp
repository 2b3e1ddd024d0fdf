/*
 * Prints wallpapers and a linoleum floor, then ages them. Each recipe paints a background as a
 * function of position and stamps a motif over it in staggered columns, with the motif drawn in
 * units of one column's width. The papers all finish in a shared ageing step that adds seams,
 * tears, damp and dirt, whereas the linoleum has its own wear. Background and motif counts are
 * chosen together, so changing one without the other moves the motifs off their stripes, squares
 * or diamonds.
 */
#include "art/materials/define.h"

namespace art::materials {
namespace {

// A whole number, so that one of the seams falls on the tile's own edge.
constexpr int rollsPerTile = 4;

/// Draws `motif` in `columns`, every second one dropped by half a repeat. Its pen's unit is a column's width.
void halfDrop(Canvas& canvas, int columns, int rows, Vec2 offset, const std::function<void(const Pen&)>& motif) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // With 6 columns, 3 rows and an offset of {0.5, 0}, column 1 of row 0 has its centre
            // at (1.5, 0.5) / (6, 3), or (0.25, 0.167).
            const Vec2 cell = Vec2(column, float(row) + 0.5f * float(column % 2)) + offset;
            motif(Pen(canvas).at(cell / Vec2(columns, rows), 1 / float(columns)));
        }
    }
}

/// Hangs printed paper and leaves it for thirty years: it fades, lifts and tears at the seams, and takes the damp.
Canvas hung(Canvas print, const Noise& noise) {
    const Field seam(noise.size,
                     [&](Vec2 uv) { return offWhole(uv.x * rollsPerTile) * float(noise.size.x) / rollsPerTile; });
    // The second factor confines loosening to 14 pixels either side of a seam.
    const Field loose = ramp(0, 2.6f, noise.streaks(12, 7, 0.65f)) * ramp(14, 0, seam);
    // Both masks come from one field, and `backing` starts at the lower threshold, so each tear is
    // surrounded by a margin of bare backing.
    const Field torn = ramp(0.62f, 0.68f, loose), backing = ramp(0.48f, 0.55f, loose);
    const Field roll(noise.size, [&](Vec2 uv) { return noise.lot(int(uv.x * rollsPerTile)) - 0.5f; });
    // Fading and the shade of each roll come before the tears, so the wall exposed later does not
    // take them. The damp, mildew and dirt at the end fall on print and wall alike.
    print.cover(ink(0xa89e88, 0.22f), ramp(-1.5f, 2.5f, noise.clouds(4, 0.8f))).vary(roll, 0.07f);
    print.vary(noise.streaks(120, 30, 0.9f), 0.018f).cover(ink(0xb5aa90, 0.3f), scratches(noise, 40, 0.04f));
    print.dye(ink(0x6a5c48), (ramp(1.4f, 0, seam) + ramp(9, 0, seam) * 0.25f) * ramp(-2, 1.5f, noise.streaks(4, 6)));
    print.cover(ink(0xa0967e, 0.55f), backing)
        .cover(Canvas(noise.clouds(20, 0.8f) * 0.2f + 0.5f, {0x5a5040, 0x7a705e}), torn);
    print.emboss(noise.streaks(14, 6, 0.45f) * 0.9f - torn, 0.3f, 0.2f);
    dampen(print, noise, 0.45f);
    mildew(print, noise, 0.18f);
    soil(print, noise, 0.55f);
    return print;
}

/// A stem that curls through `curl` degrees, with leaves fanning from its outer side.
void frond(const Pen& pen, Vec2 root, float course, float curl, float length, Color color) {
    constexpr int joints = 8;
    // `left` falls from 1 to 1/8, so steps and leaves shorten while the turn per joint grows,
    // winding the tip tighter. The steps add up to 1.06 times `length`, and the turns to about
    // 0.94 of `curl`: 200 gives 187.5 degrees, the last part of it after the final stroke.
    for (int i = 0; i < joints; ++i) {
        const float left = 1 - float(i) / joints;
        const Vec2 next = root + heading(course) * length / float(joints) * (0.5f + left);
        pen.fill(line({root, next}, 0.012f + 0.018f * left), color);
        // Turning against the sign of `curl` puts the leaf on the outside of the bend, and its own
        // bend flips with it.
        pen.fill(leaf(root, root + heading(course - std::copysign(42.0f, curl)) * length * (0.14f + 0.2f * left),
                      length * 0.085f, curl > 0 ? -0.12f : 0.12f),
                 color);
        root = next;
        course += curl * (1.5f - left) / joints;
    }
    pen.fill(circle(root, length * 0.05f), color);
}

void damaskMotif(const Pen& middle) {
    const Color silk = ink(0x8e6250), ground = ink(0x5c312c);
    // Draws one half and its mirror image. The stems start 0.02 from the axis so that the halves
    // nearly touch; shapes centred on the axis follow once, over both.
    for (const Pen& pen : {middle, middle.mirrored()}) {
        frond(pen, {0.02f, 0.42f}, -25, -150, 0.78f, silk);
        frond(pen, {0.02f, 0.45f}, 15, 190, 0.42f, silk);
        frond(pen, {0.02f, -0.3f}, -70, 200, 0.42f, silk);
        for (int i = 0; i < 5; ++i) {
            const Vec2 tip = Vec2(0, 0.2f) + heading(-90 + 22 * float(i)) * (0.48f - 0.07f * float(i));
            pen.fill(leaf({0, 0.22f}, tip, 0.085f, -0.03f * float(i)), silk);
            // A thin leaf in the background colour, three quarters as long, reads as a vein cut
            // through the silk. `ground` has to match the colour that `damaskPaper` fills its
            // canvas with.
            pen.fill(leaf({0, 0.22f}, glm::mix(Vec2(0, 0.22f), tip, 0.75f), 0.012f, -0.03f * float(i)), ground);
        }
        pen.fill(leaf({0, -0.62f}, {0.11f, -0.8f}, 0.05f, -0.15f), silk);
    }
    middle.fill(leaf({0, -0.45f}, {0, -0.92f}, 0.09f), silk);
    middle.fill(leaf({0, 0.4f}, {0, 0.9f}, 0.1f), silk);
    middle.fill(star({0, 0.3f}, 0.09f, 8, 0.7f), silk);
}

void rose(const Pen& pen) {
    // Petals go from the rim, reach 0.68, to the middle, reach 0.05, so inner ones overlap outer
    // ones. The golden angle of 137.5 degrees keeps successive petals from lining up. The lighter
    // circle is smaller and pushed outwards, which leaves a dark crescent on the inner side.
    for (int i = 0; i < 16; ++i) {
        const float reach = 0.68f - 0.042f * float(i);
        const Vec2 centre = heading(137.5f * float(i)) * reach;
        pen.fill(circle(centre, 0.3f + reach * 0.24f), ink(0x7a3c3c, 0.75f));
        pen.fill(circle(centre * 1.12f, 0.2f + reach * 0.26f), gradient({0x984c4c, 0xc4948a}, reach * 1.4f), 0.06f);
    }
}

void sprig(const Pen& pen, Color green, Color berry) {
    pen.fill(curve({{0.1f, 1}, {-0.06f, 0.2f}, {0.1f, -0.7f}}, 0.06f, 0.03f), green);
    for (int i = 0; i < 5; ++i) {
        const Vec2 joint(-0.03f, 0.65f - 0.25f * float(i));
        pen.fill(leaf(joint, joint + heading(i % 2 ? -35 : -145) * (0.75f - 0.06f * float(i)), 0.24f, 0.08f), green);
    }
    for (const Vec2 place : {Vec2(0.1f, -0.9f), Vec2(-0.1f, -0.72f), Vec2(0.3f, -0.68f)})
        pen.fill(circle(place, 0.12f), berry);
}

void rockingHorse(const Pen& pen) {
    const Color coat = ink(0xd2c8b0), red = ink(0x9a5648);
    pen.fill(curve({{-1, 0.55f}, {-0.5f, 0.85f}, {0.5f, 0.85f}, {1, 0.55f}}, 0.12f, 0.12f), red);
    // The two dark strokes go down before the body, whose wide line then covers their roots.
    pen.fill(curve({{-0.45f, -0.15f}, {-0.8f, -0.15f}, {-0.9f, 0.25f}}, 0.16f, 0.05f), ink(0x5c4a3c));
    pen.fill(line({{0.2f, -0.3f}, {0.42f, -0.85f}}, 0.2f), ink(0x5c4a3c));
    pen.fill(line({{-0.35f, 0}, {-0.6f, 0.72f}}, 0.24f, 0.1f), coat);
    pen.fill(line({{0.3f, 0}, {0.6f, 0.72f}}, 0.22f, 0.1f), coat);
    pen.fill(line({{-0.35f, -0.03f}, {0.3f, -0.05f}, {0.52f, -0.72f}, {0.85f, -0.48f}}, 0.46f, 0.18f), coat);
    pen.fill(ellipse({-0.05f, -0.16f}, {0.2f, 0.17f}), red);
    pen.fill(circle({0.6f, -0.68f}, 0.04f), ink(0x302820));
}

}  // namespace

Material damaskPaper() {
    return define("damask_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, ink(0x5c312c));
        // A cell is 1 wide and 2 high here. The motif runs from -0.92 to 0.9, and scaled by 1.08
        // it is 1.97 high, which just fills the cell.
        halfDrop(print, 6, 3, {0.5f, 0}, [](const Pen& pen) { damaskMotif(pen.at({0, 0}, 1.08f)); });
        return hung(print, noise);
    });
}

Material stripedPaper() {
    return define("striped_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, [](Vec2 uv) {
            const float across = offWhole(uv.x * 12);
            const Color band = glm::mix(ink(0x3d5240), ink(0x6a7858), ramp(0.26f, 0.28f, across));
            return glm::mix(band, ink(0xa8975e), ramp(0.028f, 0.008f, std::abs(across - 0.21f)));
        });
        // Twelve columns offset by a half put each star where `across` is 0.5, in the middle of
        // the paler band.
        halfDrop(print, 12, 16, {0.5f, 0}, [](const Pen& pen) {
            pen.fill(star({0, 0}, 0.13f, 4), ink(0xa8a070, 0.8f));
        });
        return hung(print, noise);
    });
}

Material floralPaper() {
    return define("floral_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, [](Vec2 uv) { return gradient({0xb8a98c, 0xb0a083}, wave(uv.x * 72)); });
        halfDrop(print, 6, 4, {0.5f, 0}, [](const Pen& pen) {
            for (const float turn : {20.0f, 95.0f, 170.0f, 235.0f, 310.0f}) {
                sprig(pen.at(heading(turn) * 0.3f, 0.19f, turn + 100), ink(turn < 200 ? 0x66704e : 0x7c8260),
                      ink(0xa06860));
            }
            // The roses come after the ring of sprigs and hide the inner ends of their stems.
            rose(pen.at({0.13f, 0.13f}, 0.13f, 70));
            rose(pen.at({-0.06f, -0.05f}, 0.19f));
            sprig(pen.at({0.05f, 0.74f}, 0.13f, -30), ink(0x848a68), ink(0x74808e));
        });
        return hung(print, noise);
    });
}

Material nurseryPaper() {
    return define("nursery_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, ink(0x8fa3ac));
        halfDrop(print, 6, 4, {0.5f, 0}, [](const Pen& pen) {
            rockingHorse(pen.at({0, 0}, 0.34f, -6));
            // One circle minus a shifted one leaves a crescent. Cells are 1.5 high, so 0.76 places
            // it about midway between two horses of a column.
            pen.fill(without(circle({0, 0.76f}, 0.17f), circle({0.09f, 0.72f}, 0.15f)), ink(0xd2c07e));
            for (const Vec2 place : {Vec2(0.3f, 0.55f), Vec2(-0.32f, 0.98f), Vec2(0.24f, 1.04f), Vec2(-0.3f, 0.5f)}) {
                pen.fill(star(place, 0.06f, 5), ink(0xd4cdb0));
            }
        });
        return hung(print, noise);
    });
}

Material geometricPaper() {
    return define("geometric_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, ink(0xb09c72));
        halfDrop(print, 8, 6, {0.5f, 0}, [](const Pen& pen) {
            // The radii run 0.56, 0.45, 0.34, 0.23, 0.12, largest first so that each ring stays
            // visible. The first exceeds half a column, so neighbouring ovals overlap.
            float radius = 0.56f;
            for (const std::uint32_t ring : {0x58402c, 0x8c5c3a, 0xa6824e, 0xb8a67c, 0x6a4a2e}) {
                pen.fill(ellipse({0, 0}, {radius, radius * 1.13f}), ink(ring));
                radius -= 0.11f;
            }
        });
        return hung(print, noise);
    });
}

Material sprigPaper() {
    return define("sprig_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, ink(0xbab08c));
        halfDrop(print, 12, 8, {0.5f, 0}, [](const Pen& pen) {
            sprig(pen.at({0, 0}, 0.36f, 18), ink(0x6a7048), ink(0x96603e));
            pen.fill(star({0, 0.76f}, 0.09f, 4), ink(0x8e8660));
        });
        return hung(print, noise);
    });
}

Material trellisPaper() {
    return define("trellis_paper", {large, 3.5f}, [](const Noise& noise) {
        Canvas print(noise.size, [](Vec2 uv) {
            const float lattice = std::min(offWhole(uv.x * 8 + uv.y * 6 + 0.5f), offWhole(uv.x * 8 - uv.y * 6 + 0.5f));
            // Measuring from 0.04 instead of 0 draws a line on either side of each lattice line,
            // making a double trellis.
            return gradient({0x526475, 0x94a0a0}, ramp(0.025f, 0.005f, std::abs(lattice - 0.04f)));
        });
        halfDrop(print, 16, 6, {0, 0}, [](const Pen& pen) {
            for (int i = 0; i < 8; ++i)
                pen.fill(leaf({0, 0}, heading(45 * float(i)) * Vec2(0.42f, 0.56f) * (i % 2 ? 0.65f : 1), 0.15f),
                         ink(0x9aa49e));
            pen.fill(circle({0, 0}, 0.08f), ink(0x3c4a58));
        });
        return hung(print, noise);
    });
}

Material linoleum() {
    return define("linoleum", {large, 3, 0.2f}, [](const Noise& noise) {
        Canvas print(noise.size,
                     [](Vec2 uv) { return ink((int(uv.x * 8) + int(uv.y * 8)) % 2 ? 0x5c6e58 : 0xa8a284); });
        // The offset centres each star on a light square: the first is at (0.5 / 8, 0.25 / 4), or
        // (0.0625, 0.0625), the middle of square (0, 0). The outlined star one unit lower lands on
        // the dark square below.
        halfDrop(print, 8, 4, {0.5f, 0.25f}, [](const Pen& pen) {
            pen.fill(star({0, 0}, 0.3f, 8, 0.55f), ink(0x86583f));
            pen.fill(circle({0, 0}, 0.08f), ink(0xa8a284));
            pen.fill(outline(star({0, 1}, 0.32f, 4, 0.7f), 0.035f), ink(0x98997a));
        });
        // Wear thins the print gradually from 0.2 to 2, but goes through within the narrow step
        // from 2.3 to 2.4, so holes have crisp edges inside already worn areas.
        const Field worn = noise.clouds(4, 0.76f), through = ramp(2.3f, 2.4f, worn), broken = cracks(noise, 6, 0.25f);
        print.vary(noise.streaks(20, 70, 0.8f), 0.035f).cover(ink(0x857c62, 0.7f), ramp(0.2f, 2, worn));
        print.cover(ink(0x5a4e3c, 0.85f), through).dye(ink(0x585044), broken + scratches(noise, 160, 0.06f) * 0.5f);
        soil(print.emboss(noise.clouds(6, 0.4f) * 2 - through - broken, 0.4f, 0.2f), noise, 1);
        return print;
    });
}

}  // namespace art::materials
