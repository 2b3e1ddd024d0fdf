#pragma once

#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/random.h"

namespace platform {

class Application;
class Camera;
class MeshRenderer;
class ParticleSystem;

/// Thickens evenly from nothing at `start` units from the eye to all there is to see at `end`.
struct Fog {
    bool enabled = false;
    Color color = rgb(0x050607);
    float start = 0, end = 25;
};

/// What a scene says about its own drawing. It is reset when another is loaded.
struct SceneLook {
    Fog fog;
    std::vector<Texture> lightMaps;
    /// A panorama, shown where a cell with a sky is seen: u runs once round from +z toward +x, and v from straight up
    /// to straight down.
    Texture sky = nullptr;
    /// What distant things fade into under that sky. They are never cut off, and stand against it as outlines.
    Color skyHaze = rgb(0x000000);
    Color background = rgb(0x000000);  ///< where nothing is drawn, and what distant things fade into without fog
    Vec3 lightWithoutProbes{1};        ///< on things in a scene that has no baked probes
};

/// What is to be drawn, and how. It needs no screen: a Renderer reads it.
class Graphics : public SceneLook {
public:
    static constexpr int topQuality = 2;

    explicit Graphics(Application& app) : app_(app) {}

    /// None when no camera is active.
    Camera* drawingCamera() const;
    /// Those that are running.
    std::span<MeshRenderer* const> renderers() const { return renderers_; }
    std::span<ParticleSystem* const> particleSystems() const { return particleSystems_; }

    /// 0 draws fewer pixels and no sheen, 1 is the middle, 2 smooths edges and sharpens slanted surfaces.
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level);

    /// Moves the particles on by one frame.
    void advance();
    void forgetScene();
    /// Differs for every scene that is loaded.
    int sceneSerial() const { return sceneSerial_; }

private:
    friend class Camera;
    friend class MeshRenderer;
    friend class ParticleSystem;

    Application& app_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particleSystems_;
    Random looks_;  ///< apart from the game's generator, so that a change of looks never changes a run
    int qualityLevel_ = 1;
    int sceneSerial_ = 0;
};

}  // namespace platform
