/*
 * Chooses the camera to draw with, steps the particle systems and resets the look of a scene.
 * Cameras, renderers and particle systems add themselves to the lists here, and Renderer compares
 * the level and serial with those it last saw.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace platform {

Camera* Graphics::drawingCamera() const {
    // Pairs compare by priority first and by serial only on a tie: (1, 2) beats (0, 9), which
    // beats (0, 4).
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, camera->self().serial()); };
    Camera* best = nullptr;
    for (Camera* camera : cameras_) {
        if (!camera->projectsOnly && (!best || rank(camera) > rank(best))) best = camera;
    }
    return best;
}

void Graphics::setQualityLevel(int level) {
    // Renderer uses the level as an index into its table of qualities, so it must stay within 0
    // and topQuality.
    qualityLevel_ = std::clamp(level, 0, topQuality);
}

void Graphics::advance() {
    // A script that is told of a hit may switch systems on or off.
    const std::vector<Ref<ParticleSystem>> systems(particleSystems_.begin(), particleSystems_.end());
    for (const Ref<ParticleSystem>& system : systems) {
        // Tested again at each turn, since scripts called by an earlier system may have switched
        // this one off. One switched on meanwhile waits for the next frame.
        if (system && system->isRunning()) system->advance(app_.clock().frameTime(), looks_);
    }
}

void Graphics::forgetScene() {
    // Only the SceneLook part is reset; the lists and the quality level stay.
    static_cast<SceneLook&>(*this) = {};
    ++sceneSerial_;
}

}  // namespace platform
