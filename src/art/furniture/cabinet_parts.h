#pragma once

#include "art/furniture/cabinets.h"

/// What cabinets are put together from.
namespace art {

inline constexpr float boardThickness = 0.06f;

/// A case of boards that is open toward +z.
struct Carcass {
    Bounds outside;
    float floorThickness = boardThickness;
    std::vector<float> shelves{};  ///< the heights of their upper faces

    void build(const Shape& shape) const;
    /// One box a board, the uppermost reaching up to `top`.
    std::vector<Bounds> solids(float top) const;
    /// In wood, with whatever `trim` adds, which is `top` high.
    Prop prop(Finish finish, float top, std::function<void(const Shape& wood)> trim) const;
};

/// A drawer for an opening of `size`, the middle of whose lower front edge is at `place`.
MovingPart drawer(Vec3 place, Vec3 size, Finish finish);

enum class LeafStyle { panelled, glazed, enamelled, louvred };

struct LeafLook {
    Finish finish = Finish::walnut;
    LeafStyle style = LeafStyle::panelled;
    float grip = 0.5f;  ///< how far up the leaf its handle is, from 0 to 1
};

/// Where items lie behind leaves: far enough back that the target of what lies there, which may be 0.8 long, stays
/// behind the leaf.
struct Ledge {
    float y, z;
};

/// `count` leaves that cover `front`, which is flat in z. One hangs on the side `single`; more pair up.
std::vector<MovingPart> leavesOver(const Bounds& front, int count, Hinge single, const LeafLook& look, Ledge ledge);

/// `shape` in the drab paint of a locker.
Shape lockerSteel(const Shape& shape);

}  // namespace art
