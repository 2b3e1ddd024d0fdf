/*
 * Supplies the meshes, rooms and pictures that the render tests share. Things are added to the
 * stage's scene, and a colour is read by drawing a new picture, so it shows the scene as it is at
 * that call.
 */
#include "render/studio.h"

MeshData panel(const Material& material, float size) {
    MeshData mesh;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // The uv starts at the top left, so y is flipped.
        mesh.vertices.push_back({.position = Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * size, .normal = axis::back, .uv = uv});
    }
    mesh.partFor(material).indices = {0, 1, 2, 2, 1, 3};
    return mesh;
}

MeshRenderer& Studio::place(MeshData mesh, const Pose& pose) {
    return scene().create("Thing", pose).add<MeshRenderer>(Mesh::of(std::move(mesh)));
}

Cell& Studio::addCell(const Bounds& volume, Vec3 light) {
    Cell& cell = scene().create("Cell").add<Cell>("cell");
    cell.volume = {volume};
    AmbientCube cube;
    cube.fill(light);
    // A single probe with the same light from all sides lights the whole volume evenly.
    cell.probes = Asset<ProbeGrid>::of({.extent = volume, .counts = {1, 1, 1}, .probes = {cube}});
    return cell;
}

Portal& Studio::join(Cell& first, Cell& second, const Bounds& opening) {
    Portal& portal = scene().create("Portal").add<Portal>();
    portal.first = first;
    portal.second = second;
    portal.opening = opening;
    return portal;
}

TextureData Studio::shoot() {
    renderer.draw();
    return renderer.readPicture();
}

Vec3 Studio::colorAt(Vec3 point) {
    const TextureData picture = shoot();
    // There must be a camera that draws.
    const glm::ivec2 pixel(graphics().drawingCamera()->worldToScreen(point));
    // Screen y counts from the bottom and picture rows from the top, so y = 0 is the last row.
    return fromBytes(picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x));
}

std::string hueOf(Vec3 color) {
    const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        // One channel must lead both others by more than 0.2: (0.5, 0.2, 0.1) is red, (0.5, 0.4,
        // 0) is grey.
        if (color[i] > 0.2f + std::max(color[(i + 1) % 3], color[(i + 2) % 3])) return names[i];
    }
    return glm::length(color) < 0.03f ? "black" : "grey";
}
