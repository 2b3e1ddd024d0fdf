#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/mesh_data.h"
#include "platform/core/random.h"

namespace art {

using platform::Bounds;
using platform::Color;
using platform::Material;
using platform::rgb;
using platform::Vec2;
using platform::Vec3;

/// Sides of a box, to be joined with |. The front looks toward +z; left is -x.
namespace face {
inline constexpr unsigned none = 0, left = 1, right = 2, bottom = 4, top = 8, back = 16, front = 32, all = 63;
}

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// A cloth laid over a flat top that is centred on the origin at y = 0.
struct Drape {
    Vec2 top{2, 2};                     ///< what it lies on, in x and z
    float drop = 0.6f;                  ///< how far it hangs down
    float folds = 0.06f;                ///< how far the hem swings in and out
    float rumple = 0;                   ///< how high the creases on top stand
    int around = 32;                    ///< points along the hem; the cloth has 5 triangles for each, 9 when rumpled
    std::function<float(Vec2)> lift{};  ///< the height of what lies underneath, at x and z
};

/// A cloth that hangs from the x axis, centred on the origin. Give it a two-sided material if its back shows.
struct Hanging {
    float width = 2, drop = 3;
    int folds = 5;         ///< 24 triangles each
    float depth = 0.08f;   ///< of a fold
    float gather = 0;      ///< tied back by this share of its width: toward +x, or -x when negative
    float ragged = 0.04f;  ///< how uneven the hem is
};

/// A pen that models into a mesh. It carries a placement, a material and a tint. `at`, `with` and their like leave it
/// as it is and return another pen on the same mesh, so they nest and nothing has to be undone:
///
///     const Shape wood = shape.with(oak);
///     wood.box({0, 1.2f, 0}, {3, 0.1f, 2});
///     for (const Shape& corner : wood.corners(1.3f, 0.8f)) corner.lathe({{0.05f, 0}, {0.1f, 1.15f}});
///     wood.at({1, 1.25f, 0}).askew(20).with(china).lathe(cup);
///
/// Texture coordinates follow from Material::tileSize. The grain (u) runs along a piece's longest side, and each piece
/// is cut from another part of the texture. Someone who faces a thing's front has +x on their left.
class Shape {
public:
    explicit Shape(std::uint64_t seed = 1);

    /// Moved, then turned by Euler degrees about the new origin.
    [[nodiscard]] Shape at(Vec3 offset, Vec3 turn = Vec3(0)) const;
    [[nodiscard]] Shape at(const platform::Pose& pose) const;
    [[nodiscard]] Shape turned(Vec3 turn) const { return at(Vec3(0), turn); }
    /// A negative factor mirrors; faces still look outward.
    [[nodiscard]] Shape scaled(Vec3 factors) const;
    [[nodiscard]] Shape scaled(float factor) const { return scaled(Vec3(factor)); }
    [[nodiscard]] Shape mirrored() const { return scaled({-1, 1, 1}); }
    /// At `from`, with its y axis pointing at `to`.
    [[nodiscard]] Shape aimed(Vec3 from, Vec3 to) const;
    /// Turned at random by up to `yaw` degrees, and tipped by up to `tilt`.
    [[nodiscard]] Shape askew(float yaw, float tilt = 0) const;
    /// Two pens, at +x and mirrored at -x.
    [[nodiscard]] std::array<Shape, 2> sides(float x = 0) const;
    /// Four pens at ±x, ±z, mirrored so that +x and +z point outward in each.
    [[nodiscard]] std::array<Shape, 4> corners(float x, float z) const;

    /// The tint is a vertex colour: it costs nothing, whereas each further material costs a draw call.
    [[nodiscard]] Shape with(const Material& material, Color tint = Color(1)) const;
    /// Multiplies the tint.
    [[nodiscard]] Shape tinted(Color tint) const;
    [[nodiscard]] Shape tinted(float brightness) const { return tinted(Color(Vec3(brightness), 1)); }
    /// Each piece comes out darker by a random share of up to `amount`, as planks and bricks do.
    [[nodiscard]] Shape varied(float amount = 0.2f) const;
    /// Projects the texture upright along the mesh's own axes, so that it runs on unbroken from piece to piece: for
    /// walls, floors and tiles. On floors u runs along x, or along z when `across`.
    [[nodiscard]] Shape aligned(bool across = false) const;
    /// Stretches the part of the texture between two corners once over each piece: a label, a spine, a rug. On a lathe
    /// or sheet u follows the longer way.
    [[nodiscard]] Shape mapped(Vec2 topLeft = Vec2(0), Vec2 bottomRight = Vec2(1)) const;

    /// Changes this pen itself, where `with` returns another.
    Shape& use(const Material& material, Color tint = Color(1)) { return *this = with(material, tint); }

    /// A box with bevelled edges: 44 triangles. Omitted faces take their bevels with them.
    void box(Vec3 centre, Vec3 size, float bevel = 0.02f, unsigned omit = face::none) const;
    /// A box with sharp edges: 12 triangles.
    void slab(Vec3 centre, Vec3 size, unsigned omit = face::none) const;
    void slab(const Bounds& bounds, unsigned omit = face::none) const { slab(bounds.centre(), bounds.size(), omit); }
    /// A slab from point to point. `section` is its width (level, or along x when upright) and its thickness.
    void bar(Vec3 from, Vec3 to, Vec2 section) const;
    /// A flat convex face that looks along cross(b - a, c - a).
    void polygon(const Path& corners) const;
    /// A flat round face about the origin that looks toward +z; `mapped`, it shows a dial upright.
    void disc(float radius, int sides = 12) const;
    /// A rectangle that faces +z and shows the whole texture upright.
    void picture(Vec3 centre, Vec2 size) const;

    /// Spins {radius, y} points about the y axis. List them up the outside, then down the inside of a vessel; a radius
    /// of 0 closes an end. Each step costs 2 × `sides` triangles. Four sides give a square, faces along the axes.
    void lathe(const Outline& profile, int sides = 8) const;
    /// An upright cylinder with both ends closed.
    void cylinder(Vec3 base, float radius, float height, int sides = 8) const;
    /// A cylinder from point to point, open at its ends unless `capped`.
    void rod(Vec3 from, Vec3 to, float radius, int sides = 6, bool capped = false) const;
    void ellipsoid(Vec3 centre, Vec3 radii, int sides = 8) const;
    /// A round tube through the points, open at its ends; a ring if the last point is the first. It tapers to
    /// `endRadius` if that is given.
    void tube(const Path& path, float radius, int sides = 5, float endRadius = -1) const;
    /// An outline in x and y, in either order and concave if need be, given `depth` about z = 0.
    void extrude(const Outline& outline, float depth, unsigned omit = face::none) const;
    /// Runs a profile along a path with mitred corners, closed if the last point is the first. A profile's points are
    /// {out, up}, listed from the bottom up. The path lies square to `up`, and out is to the right of the way it runs:
    /// along +z, out is +x. The ends of an open path are capped.
    void moulding(const Outline& profile, const Path& path, Vec3 up = platform::axis::up) const;
    /// A smooth surface point(u, v), both from 0 to 1, that faces along cross(d/du, d/dv). The function is called once
    /// for each point of the grid.
    void sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point) const;
    /// A skin over rows of equally many points, facing along cross(along a row, toward the next row). Edges that bend
    /// by more than `crease` degrees stay sharp.
    void loft(const std::vector<Path>& rows, float crease = 80) const;

    /// A stuffed box: 96 triangles. `plump` runs from a firm mattress at 0 to a pillow at 1.
    void cushion(Vec3 centre, Vec3 size, float plump = 0.5f) const;
    void drape(const Drape& cloth) const;
    void hang(const Hanging& cloth) const;

    /// Adds a finished mesh, in its own materials.
    void add(const platform::MeshData& mesh) const;
    /// Adds whatever has a `build`, such as a Prop.
    template <class Thing>
    requires requires(const Thing& thing, Shape& pen) { thing.build(pen); }
    void add(const Thing& thing) const {
        Shape pen = *this;
        if (thing.build) thing.build(pen);
    }

    /// The mesh's own seeded generator.
    platform::Random& random() const;
    /// All that this pen and its relatives have made.
    platform::MeshData& mesh() const;

private:
    struct Corner {
        Vec3 position;
        Vec2 uv{0};      ///< in units
        Vec3 normal{0};  ///< zero to have it worked out
    };
    using Facet = std::vector<Corner>;
    enum class Mapping { grain, aligned, alignedAcross, whole };
    struct Work;

    Shape transformed(const platform::Mat4& matrix) const;
    void emit(std::vector<Facet> facets, float crease = 0) const;
    static void smooth(std::vector<Facet>& facets, float crease);
    static Facet flatFacet(const Path& corners, Vec3 extent);
    static std::vector<Facet> skin(const std::vector<Path>& rows);
    static std::vector<Facet> cap(const Outline& outline, const Path& corners, bool reversed);

    std::shared_ptr<Work> work_;
    std::shared_ptr<const Material> material_;
    platform::Mat4 matrix_{1};
    Color tint_{1};
    float variation_ = 0;
    Mapping mapping_ = Mapping::grain;
    Vec2 topLeft_{0}, bottomRight_{1};
};

/// Gives corners that share a place the mean of their normals where these differ by less than `crease` degrees, so that
/// pieces that meet, such as the stripes of a fruit, shade as one surface; sharper edges stay sharp.
void smoothSeams(platform::MeshData& mesh, float crease);

/// A smooth curve through the points, with `steps` segments between each pair.
Path curve(const Path& through, int steps = 3);
/// Points in x and y on an ellipse, `from` and `to` in degrees from +x toward +y. A full turn ends where it began.
Path arc(Vec3 centre, Vec2 radii, float from = 0, float to = 360, int steps = 8);
/// A closed level path about the origin at height `y`, on which a moulding faces outward.
Path rectangle(float width, float depth, float y = 0);

}  // namespace art
