#pragma once

#include "art/kit/prop.h"

/// A padlock's origin is where its shackle hangs, and it faces +z.
namespace art::locks {

struct Padlock {
    platform::MeshRecipe mesh;
    /// What it collides as. It ends in a point below, so that it always falls flat.
    Path hull;
};

/// Big, round and of brass.
Padlock brassPadlock();
/// Red, with a row of number wheels, on a stub of chain. Its shackle is a mesh of its own.
Padlock codePadlock();
platform::MeshRecipe codeShackle();
/// A pink heart, on a chain that reaches up to either side.
Padlock heartPadlock();
inline constexpr Vec3 chainEnd{1.3f, 0.35f, -0.03f};

/// A ring on a plate, for a chain.
Prop eyeBolt();

}  // namespace art::locks
