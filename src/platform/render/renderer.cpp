/*
 * Draws an application's scene and then its interface onto the display. Each frame first compares
 * scene, quality and screen size with those of the last one, and rebuilds only the driver objects
 * that depend on what changed. The scene goes straight to the screen or into a canvas that is then
 * spread over it, while the interface is drawn at screen size either way.
 */
#include "platform/render/renderer.h"

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gl/canvas.h"
#include "platform/render/gl/frame_builder.h"
#include "platform/render/gl/overlay.h"
#include "platform/render/gl/reference_pass.h"
#include "platform/render/gl/surface_pass.h"
#include "platform/scene/scene.h"
#include "platform/ui/interface.h"

namespace platform {
namespace {

View viewOf(const Camera* camera, glm::ivec2 screen) {
    // This view serves when there is nothing to look through: for the empty frame without a camera
    // and for the sampler frame.
    if (!camera) return {Pose{}, 60, 0.1f, 1, screen};
    return {camera->self().drawnPose(), camera->fieldOfViewOn(screen), camera->nearPlane, camera->farPlane, screen};
}

/// The textures that a scene has put on its world, beside those that its meshes came with and its light maps.
std::vector<Texture> surfacesOf(Application& app) {
    std::vector<Texture> textures{app.graphics().sky};
    for (const MeshRenderer* renderer : app.scene().all<MeshRenderer>(true)) {
        // Reading ownMaterials() makes no copies. A renderer that has none yet still uses the
        // textures its mesh came with.
        for (const LiveMaterial& material : renderer->ownMaterials()) textures.push_back(material.mainTexture);
    }
    return textures;
}

}  // namespace

struct Renderer::Device {
    explicit Device(Assets& assets) : store(assets) {}

    // Declared before the builder, which is handed this store, and therefore destroyed after it.
    gl::Store store;
    gl::Overlay overlay;
    // These stay empty until followApplication() fills them. An empty canvas later on means that
    // the scene is drawn directly to the screen.
    std::optional<gl::FrameBuilder> builder;
    std::optional<gl::SurfacePass> surfaces;
    std::optional<gl::Canvas> canvas;
    std::optional<gl::ReferencePass> reference;

    // What those were made for.
    int sceneSerial = -1, qualityLevel = -1;
    glm::ivec2 screen{0};

    void drawFrame(const gl::Frame& frame, const View& view, const SceneLook& look) {
        const glm::ivec2 pixels = canvas ? canvas->pixels() : screen;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas ? canvas->framebuffer() : 0);
        glViewport(0, 0, pixels.x, pixels.y);
        surfaces->draw(frame, view, look, pixels);
    }
};

Renderer::Renderer(Application& app, Display& display)
    : app_(app), display_(display), device_(std::make_unique<Device>(app.assets())) {
    // The surface shader adds its own dither.
    glDisable(GL_DITHER);
    app_.input().setScreenSize(display_.size());
}

// Defined here because unique_ptr can destroy a Device only where the type is complete.
Renderer::~Renderer() = default;

void Renderer::draw() {
    drawScene();
    // By now framebuffer 0 is bound with a viewport of screen size, whether or not the scene went
    // through a canvas.
    device_->overlay.draw(app_.ui().drawList(), device_->store, device_->screen);
}

void Renderer::drawScene() {
    // Must come first: it sets the screen size and makes the builder and the surface pass that the
    // lines below use.
    followApplication();
    const Camera* camera = app_.graphics().drawingCamera();
    const View view = viewOf(camera, device_->screen);
    // Without a camera an empty frame is still drawn, so the last picture does not stay. It is a
    // named local because `frame` may refer to it until the end.
    const gl::Frame nothing;
    const gl::Frame& frame = camera ? device_->builder->build(view) : nothing;
    device_->drawFrame(frame, view, app_.graphics());
    counts_ = {frame.draws.size(), frame.indices.size() / 3, device_->store.textureCount()};

    if (!device_->canvas) return;
    const gl::Image& drawn = device_->canvas->finish();
    beginOnScreen();
    device_->overlay.cover(drawn);
}

void Renderer::drawReference() {
    if (!device_->reference) device_->reference.emplace();
    beginOnScreen();
    device_->reference->draw();
}

void Renderer::finish() {
    glFinish();
}

TextureData Renderer::readPicture() {
    const glm::ivec2 size = display_.size();
    TextureData upsideDown(size.x, size.y), picture(size.x, size.y);
    // GL returns the bottom row first, so the loop turns the picture over: at a height of 1080,
    // row 0 is read from row 1079. Alpha is set to 255, whatever blending left there.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.at(x, y) = {glm::u8vec3(upsideDown.at(x, size.y - 1 - y)), 255};
    }
    return picture;
}

void Renderer::followApplication() {
    Device& device = *device_;
    const Graphics& graphics = app_.graphics();
    // std::exchange stores the new value and returns the old one, so each line both compares and
    // remembers. The serial and the level start at -1, which Graphics does not begin with, so the
    // first frame builds everything.
    const bool newScene = std::exchange(device.sceneSerial, graphics.sceneSerial()) != graphics.sceneSerial();
    const bool newQuality = std::exchange(device.qualityLevel, graphics.qualityLevel()) != graphics.qualityLevel();
    const bool newSize = std::exchange(device.screen, display_.size()) != display_.size();
    const gl::Quality& quality = gl::qualities[device.qualityLevel];

    if (newSize) app_.input().setScreenSize(device.screen);
    if (newQuality) device.surfaces.emplace(quality);
    if (newQuality || newSize) {
        device.canvas.reset();
        // Rounded up, so a part of a pixel still gets a whole one: 1366 at a resolution of 0.75 is
        // 1024.5 and becomes 1025. A canvas is made only if this size differs from the screen's or
        // edges are smoothed by samples.
        const glm::ivec2 pixels(glm::ceil(Vec2(device.screen) * quality.resolution));
        if (pixels != device.screen || quality.samples > 0) device.canvas.emplace(pixels, quality.samples);
    }
    if (newScene) {
        device.builder.emplace(app_, device.store);
        device.store.restock(surfacesOf(app_), app_.graphics().lightMaps);
    }
    // Comes last because it needs the new surface pass, canvas and builder. The real frame is
    // drawn over it afterwards in the same target.
    if (newScene || newQuality)
        device.drawFrame(device.builder->buildSampler(), viewOf(nullptr, device.screen), graphics);
}

void Renderer::beginOnScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport may still have the size of the canvas.
    glViewport(0, 0, display_.size().x, display_.size().y);
}

}  // namespace platform
