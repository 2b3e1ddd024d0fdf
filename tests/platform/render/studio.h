#pragma once

#include "platform/render/camera.h"
#include "platform/render/cell.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "support/stage.h"

inline constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

/// A square in the plane z = 0 that faces -z, with the top left of its texture at its own top left.
MeshData panel(const Material& material, float size = 2);

/// A stage with a small screen, and a camera at the origin that looks along +z.
class Studio : public Stage {
public:
    Display display{{.size = {320, 180}, .offscreen = true}};
    Renderer renderer{*this, display};
    Ref<Camera> camera = scene().create("Camera").add<Camera>();

    MeshRenderer& place(MeshData mesh, const Pose& pose);
    /// `light` is what its probes give on every side.
    Cell& addCell(const Bounds& volume, Vec3 light = Vec3(1));
    Portal& join(Cell& first, Cell& second, const Bounds& opening);

    TextureData shoot();
    /// The colour, 0 to 1, with which a point in the world shows in a new picture.
    Vec3 colorAt(Vec3 point);
};

/// "red", "green" or "blue" when that channel is well ahead, else "black" or "grey".
std::string hueOf(Vec3 color);
