/*
 * Turns the scene, as one view sees it, into a sorted list of draws. A build first lets the cell
 * map look, because placing things, shadows and sky all read its sightings. Each kind of thing
 * then appends its indices and at once calls addDraw, which claims all that was appended since the
 * draw before. Draws point at instances and materials, which the frame keeps in deques so that
 * they stay put while more are added. The frame is reused, so its contents last only until the
 * next build.
 */
#include "platform/render/gl/frame_builder.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"
#include "platform/render/stock.h"
#include "platform/scene/scene.h"

namespace platform::gl {
namespace {

/// The sky fills what solid things have left; shadows lie under all else that is blended.
constexpr int skyQueue = 2500, shadowQueue = 2900;
constexpr Color shadowColor{0, 0, 0, 0.6f};

Mat4 drawnMatrix(const SceneObject& object) {
    return object.drawnPose().matrix(object.scale());
}

Layer layerOf(const MeshRenderer& renderer) {
    return renderer.heldInHand ? Layer::hand : Layer::world;
}

// A renderer's own materials replace the mesh's slot by slot; slots beyond its list keep the
// mesh's.
const LiveMaterial& materialOf(const MeshRenderer& renderer, const StoredMesh& mesh, std::size_t slot) {
    return slot < renderer.ownMaterials().size() ? renderer.ownMaterials()[slot] : mesh.materials[slot];
}

// Alpha counts only for blended materials: a solid one is drawn even at alpha 0.
bool isInvisible(const LiveMaterial& material) {
    return material.isBlended() && material.color.a <= 0;
}

/// A figure that is blended is an apparition or is fading away, and so is anything that was solid to begin with.
bool isFadingSolid(const LiveMaterial& material, const StoredMesh& mesh, std::size_t slot) {
    // A mesh made solid whose renderer now uses an alpha material passes the first test. A skin
    // that was blended from the start passes the second, unless it is two-sided. Additive
    // materials do not pass.
    return material.shader == Shader::alpha && (!mesh.materials[slot].isBlended() || (mesh.skin && !material.twoSided));
}

// A joint with an object of its own follows that object; one without hangs at its rest pose from
// its parent, or from the renderer if it has none. Parents must come before their children in the
// skeleton, as their matrices are looked up here while the list grows.
std::vector<Mat4> jointMatrices(MeshRenderer& renderer, std::span<const Joint> skeleton) {
    const auto objects = renderer.joints();
    std::vector<Mat4> matrices;
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        if (objects[i]) {
            matrices.push_back(drawnMatrix(*objects[i]));
        } else {
            const int parent = skeleton[i].parent;
            matrices.push_back((parent < 0 ? drawnMatrix(renderer.self()) : matrices[parent]) *
                               skeleton[i].rest.matrix());
        }
    }
    return matrices;
}

}  // namespace

FrameBuilder::FrameBuilder(Application& app, Store& store)
    : scene_(app.scene()),
      graphics_(app.graphics()),
      store_(store),
      cells_(scene_),
      softSpot_(Texture::of(softSpot())),
      dome_(skyDome(), app.assets()) {}

const Frame& FrameBuilder::build(const View& view) {
    frame_.clear();
    cells_.look(view);
    const View toHorizon = view.toHorizon();
    for (MeshRenderer* renderer : graphics_.renderers()) {
        // Comes before the test for a mesh, so a renderer without one can still cast a contact
        // shadow.
        if (renderer->contactShadow > 0) addContactShadow(*renderer, view);
        if (!renderer->mesh()) continue;
        const StoredMesh& mesh = store_.mesh(renderer->mesh());
        if (mesh.bounds.empty()) continue;
        if (mesh.skin) {
            addSkinned(*renderer, mesh, view);
        } else {
            addRigid(*renderer, mesh, isOpenAirScenery(*renderer, mesh) ? toHorizon : view);
        }
    }
    for (const ParticleSystem* system : graphics_.particleSystems()) addParticles(*system, view);
    addSky(view);
    sortDraws();
    return frame_;
}

// Builds a frame that uses each material and light map of the scene's meshes, and the soft spot in
// both blended shaders, yet covers no pixel. Each draw has three indices that are all 0, which
// makes a triangle without area.
const Frame& FrameBuilder::buildSampler() {
    frame_.clear();
    // Only the vertices of this quad are wanted: they give index 0 something to refer to in the
    // loose draws. Its indices are dropped, or the first draw would claim them.
    addQuad(Vec3(0), Vec3(0), Vec3(0), Color(0));
    frame_.indices.clear();
    const auto add = [&](const Instance& instance, const LiveMaterial& material, bool fading) {
        frame_.indices.insert(frame_.indices.end(), 3, 0);
        addDraw(instance, material, {}, fading);
    };
    const Instance& loose = frame_.instances.emplace_back();
    for (const MeshRenderer* renderer : scene_.all<MeshRenderer>(true)) {
        if (!renderer->mesh()) continue;
        const StoredMesh& mesh = store_.mesh(renderer->mesh());
        if (mesh.bounds.empty()) continue;
        const Instance& instance =
            frame_.instances.emplace_back(Instance{.vertices = &mesh.store, .lightMap = lightMapOf(*renderer, mesh)});
        for (std::size_t slot = 0; slot < mesh.parts.size(); ++slot) {
            const LiveMaterial& material = materialOf(*renderer, mesh, slot);
            add(instance, material, isFadingSolid(material, mesh, slot));
        }
    }
    for (const Shader shader : {Shader::alpha, Shader::additive}) {
        add(loose, frame_.materials.emplace_back(LiveMaterial{.mainTexture = softSpot_, .shader = shader}), false);
    }
    sortDraws();
    return frame_;
}

// Remembers, for each component, the cells it touches and its lamp. The record is made again as
// soon as the bounds differ at all, so a thing at rest costs a lookup and a comparison.
FrameBuilder::Surroundings& FrameBuilder::surroundingsOf(const Component& thing, const Bounds& bounds) {
    Surroundings& known = surroundings_[&thing];
    if (known.bounds.min == bounds.min && known.bounds.max == bounds.max) return known;
    // A component on the same object as a Cell belongs to that cell alone, even where its bounds
    // reach into a neighbour.
    const auto ownCell = cells_.indexOf(thing.self().tryGet<Cell>());
    const auto litBy = ownCell ? ownCell : cells_.cellNear(bounds.centre());
    // Replacing the whole record also empties its light, so place samples the probes again at the
    // new position.
    known = {.bounds = bounds,
             .cells = ownCell ? std::vector{*ownCell} : cells_.cellsTouching(bounds),
             .lamp = litBy ? cells_.mainLamp(*litBy) : bounds.centre() + Vec3(-40, 80, -60)};
    return known;
}

// Decides whether a thing shows at all, and if so adds an instance with its window, light and
// lamp. Null means that nothing was added and the caller must stop. The caller still has to set
// vertices and model, unless it uses loose vertices that are already in world space.
Instance* FrameBuilder::place(const Component& thing, const Bounds& bounds, const View& view, Layer layer) {
    if (view.distanceTo(bounds) > view.farPlane) return nullptr;
    // The hand may well be inside a wall, or beyond it. The eye never is.
    Surroundings& around = surroundingsOf(thing, layer == Layer::hand ? Bounds{view.eye(), view.eye()} : bounds);
    const Sighting sighting = cells_.sightingOf(around.cells);
    // The cells may come from the eye, but this test uses the thing's real bounds, against the
    // frustum narrowed to the window through the portals.
    if (sighting.window.empty() || !Frustum(view.toClip, sighting.window).touches(bounds)) return nullptr;

    // Waits until the thing is known to show, so hidden ones sample no probes. If there is no
    // light to be had, it is asked for again in the next frame.
    if (!around.light) around.light = cells_.lightAround(around.bounds);
    Instance& instance = frame_.instances.emplace_back(Instance{.layer = layer,
                                                                .window = sighting.window,
                                                                .portalDepth = sighting.depth,
                                                                .outdoors = cells_.anyOutdoors(around.cells),
                                                                .lamp = around.lamp});
    around.light ? void(instance.light = *around.light) : instance.light.fill(graphics_.lightWithoutProbes);
    return &instance;
}

/// Cut off at the far plane, it would show the sky through a wall.
bool FrameBuilder::isOpenAirScenery(const MeshRenderer& renderer, const StoredMesh& mesh) const {
    // Holds only for a mesh with light whose renderer sits on the object of an outdoor cell; other
    // things in the open keep the ordinary far plane.
    const auto cell = mesh.light ? cells_.indexOf(renderer.self().tryGet<Cell>()) : std::nullopt;
    return cell && cells_.anyOutdoors({&*cell, 1});
}

const StoredTexture* FrameBuilder::lightMapOf(const MeshRenderer& renderer, const StoredMesh& mesh) {
    // A negative index turns into a huge one here and so fails the range test below.
    const auto index = std::size_t(renderer.lightMapIndex);
    return mesh.light && index < graphics_.lightMaps.size() ? &store_.lightMap(graphics_.lightMaps[index]) : nullptr;
}

void FrameBuilder::addRigid(const MeshRenderer& renderer, const StoredMesh& mesh, const View& view) {
    const Mat4 model = drawnMatrix(renderer.self());
    Instance* instance = place(renderer, mesh.bounds.transformed(model), view, layerOf(renderer));
    if (!instance) return;
    instance->vertices = &mesh.store;
    instance->model = model;
    instance->lightMap = lightMapOf(renderer, mesh);
    instance->lightMapScaleOffset = renderer.lightMapScaleOffset;

    // Made after placing, because it needs the instance's window to cull clusters outside the
    // portals.
    const LocalView local(view, model, instance->window);
    for (std::size_t slot = 0; slot < mesh.parts.size(); ++slot) {
        const LiveMaterial& material = materialOf(renderer, mesh, slot);
        if (isInvisible(material)) continue;
        // Appends the indices that the next line claims. If nothing was selected, no draw comes of
        // it.
        const auto extent = mesh.parts[slot].select(local, material, frame_.indices);
        addDraw(*instance, material, extent, isFadingSolid(material, mesh, slot));
    }
}

void FrameBuilder::addSkinned(MeshRenderer& renderer, const StoredMesh& mesh, const View& view) {
    const std::vector<Mat4> joints = jointMatrices(renderer, mesh.skin->skeleton());
    // Taken from the bent joints, since a pose can carry a figure far from the bounds of its mesh
    // at rest.
    const Bounds bounds = mesh.skin->bounds(joints);
    const Instance* instance = place(renderer, bounds, view, layerOf(renderer));
    if (!instance) return;

    // Must be read before bending appends the vertices. With 400 loose vertices already there,
    // index 7 of the mesh becomes 407.
    const auto firstVertex = std::uint32_t(frame_.looseVertices.size());
    mesh.skin->bend(joints, frame_.looseVertices);
    for (std::size_t slot = 0; slot < mesh.parts.size(); ++slot) {
        const LiveMaterial& material = materialOf(renderer, mesh, slot);
        if (isInvisible(material)) continue;
        addBentTriangles(mesh.parts[slot].indices(), firstVertex, material.twoSided, view.eye());
        addDraw(*instance, material, {glm::distance(view.eye(), bounds.centre()), 0},
                isFadingSolid(material, mesh, slot));
    }
}

/// Only those that face the eye, which spares the driver half a figure.
void FrameBuilder::addBentTriangles(std::span<const std::uint32_t> indices, std::uint32_t firstVertex, bool twoSided,
                                    Vec3 eye) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{firstVertex + indices[i], firstVertex + indices[i + 1], firstVertex + indices[i + 2]};
        const auto at = [&](int corner) { return frame_.looseVertices[corners[corner]].position; };
        // The cross product is the triangle's normal, and a positive product with the way to the
        // eye means that it faces it. A triangle without area gives 0 and is dropped too.
        if (!twoSided && glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), eye - at(0)) <= 0) continue;
        frame_.indices.insert(frame_.indices.end(), corners.begin(), corners.end());
    }
}

// Lays a soft dark quad flat under a thing. It goes round place, as it needs neither light nor
// lamp, and so makes its own tests of frustum and cells.
void FrameBuilder::addContactShadow(const MeshRenderer& renderer, const View& view) {
    const Vec3 centre = renderer.self().drawnPose().position + axis::up * renderer.shadowLift;
    const float radius = renderer.contactShadow, distance = glm::distance(view.eye(), centre);
    const Bounds bounds = Bounds::around(centre, {2 * radius, 0, 2 * radius});
    if (!Frustum(view.toClip, Window::whole()).touches(bounds)) return;
    const Sighting sighting = cells_.sightingOf(cells_.cellsTouching(bounds));
    if (sighting.window.empty()) return;

    // The shadow fades with the first of the renderer's own materials: at alpha 0.5 it is drawn
    // with 0.6 * 0.5 = 0.3.
    const float opacity = renderer.ownMaterials().empty() ? 1 : renderer.ownMaterials().front().color.a;
    addQuad(centre, axis::right * radius, axis::forward * radius, shadowColor * opacity);
    const LiveMaterial material{.mainTexture = softSpot_, .shader = Shader::alpha, .renderQueue = shadowQueue};
    // The material is copied into the frame, because the draw keeps a pointer and the local one is
    // gone on return.
    addDraw(frame_.instances.emplace_back(Instance{.window = sighting.window, .portalDepth = sighting.depth}),
            frame_.materials.emplace_back(material), {distance, radius});
}

void FrameBuilder::addParticles(const ParticleSystem& system, const View& view) {
    if (system.particles().empty()) return;
    const ParticleStyle& style = system.style;
    Bounds bounds;
    for (const auto& particle : system.particles()) bounds.add(particle.position);
    // The bounds hold only the particles' centres, so they are grown by the larger of the two
    // sizes to take in the quads.
    Instance* instance = place(system, bounds.grown(std::max(style.startSize, style.endSize)), view, Layer::world);
    if (!instance) return;
    // A quad that turns with the view has no fixed sides, so it gets the average of the six,
    // sampled around the middle of the cloud. Without probes the light from place stays.
    if (const auto around = cells_.lightAround({bounds.centre(), bounds.centre()})) {
        Vec3 sum(0);
        for (const Vec3& side : *around) sum += side;
        instance->light.fill(sum / float(around->size()));
    }

    std::vector particles(system.particles().begin(), system.particles().end());
    const auto distanceTo = [&](const auto& particle) { return glm::distance(view.eye(), particle.position); };
    // The particles share one draw, so sorting the draws cannot order them. They are put far to
    // near here, in a copy, as the system is const.
    std::ranges::sort(particles, std::greater{}, distanceTo);
    for (const auto& particle : particles) {
        const float life = particle.age / particle.lifeSeconds;
        const float size = glm::mix(style.startSize, style.endSize, life);
        // They fade in, so as not to pop, and fade out at the eye, where each would fill the screen.
        Color color = glm::mix(style.startColor, style.endColor, life);
        // Full strength comes after a tenth of the life. A particle of size 0.4 is gone at
        // distance 0.3, half there at 0.45 and whole from 0.6.
        color.a *= std::min(life * 10, 1.0f) * glm::smoothstep(0.75f * size, 1.5f * size, distanceTo(particle));
        // Less than about one step of an 8-bit channel would not be seen.
        if (color.a < 0.004f) continue;
        // Turns about the view's own forward axis, so the quad spins in the plane of the screen.
        const Quat facing = view.pose.rotation * glm::angleAxis(particle.turn, axis::forward);
        addQuad(particle.position, facing * axis::right * (size / 2), facing * axis::up * (size / 2), color);
    }
    const LiveMaterial material{.mainTexture = style.texture ? style.texture : softSpot_,
                                .shader = style.additive ? Shader::additive : Shader::alpha};
    addDraw(*instance, frame_.materials.emplace_back(material), {glm::distance(view.eye(), bounds.centre()), 0});
}

void FrameBuilder::addSky(const View& view) {
    const Window window = cells_.windowOnSky();
    if (!graphics_.sky || window.empty()) return;
    // At this distance fog dims it, and the fade before the far plane does not.
    const Mat4 model = Pose{view.eye()}.matrix(Vec3(view.farPlane / 2));
    const Instance& instance = frame_.instances.emplace_back(
        Instance{.vertices = &dome_.store, .model = model, .layer = Layer::sky, .window = window});
    const LiveMaterial& material = frame_.materials.emplace_back(
        LiveMaterial{.mainTexture = graphics_.sky, .glow = Vec3(1), .renderQueue = skyQueue});
    addDraw(instance, material, dome_.parts.front().select({view, model, window}, material, frame_.indices));
}

// Takes half sides, so the quad is twice as long as right and up. The texture's v runs down: uv
// (0, 0) lands at centre - right + up. It makes no draw itself, which lets many quads share one.
void FrameBuilder::addQuad(Vec3 centre, Vec3 right, Vec3 up, Color color) {
    const auto first = std::uint32_t(frame_.looseVertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 corner = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y);
        frame_.looseVertices.push_back({.position = corner, .uv = uv, .color = toBytes(color)});
    }
    // Two triangles that share the edge between corners 1 and 2. After 8 loose vertices they are
    // 8, 9, 10 and 10, 9, 11.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) frame_.indices.push_back(first + corner);
}

// Claims the indices from the end of the last draw to the end of the list. If that draw began at
// 30 with 12 indices and there are now 60, this one begins at 42 with 18. This holds only while
// the draws are in the order they were added, so sorting must come last. The material must live as
// long as the frame is used.
void FrameBuilder::addDraw(const Instance& instance, const LiveMaterial& material, ClusteredPart::Extent extent,
                           bool isFadingSolid) {
    const std::size_t first =
        frame_.draws.empty() ? 0 : frame_.draws.back().firstIndex + frame_.draws.back().indexCount;
    // Nothing was appended, as when every triangle was culled, so there is nothing to draw.
    if (first == frame_.indices.size()) return;
    frame_.draws.push_back({&instance, &material, &store_.texture(material.mainTexture), first,
                            frame_.indices.size() - first, extent, isFadingSolid});
}

/// Solid things go near to far, so that little is shaded only to be covered; broad ones, the walls and floors behind
/// everything else, count as farther. Blended things go far to near.
void FrameBuilder::sortDraws() {
    // Only the draws move; the indices stay where they are. Draws with equal keys keep the order
    // in which they were added.
    std::ranges::stable_sort(frame_.draws, {}, [](const Draw& draw) {
        const int layer = int(draw.instance->layer), depth = draw.instance->portalDepth, queue = draw.material->queue();
        // Layer and portal depth are negated as well, so within a queue the hand is blended last
        // and rooms behind more portals come first.
        if (draw.material->isBlended()) return std::tuple(queue, -layer, -depth, -draw.extent.distance);
        // A wall at distance 4 and 10 wide counts as 14, so it follows a chair at 9 that is 1 wide
        // and counts as 10.
        return std::tuple(queue, layer, depth, draw.extent.distance + draw.extent.width);
    });
}

}  // namespace platform::gl
