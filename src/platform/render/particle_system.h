#pragma once

#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// How particles are born, move and look. They leave along the object's forward axis and then live in the world.
struct ParticleStyle {
    Texture texture = nullptr;  ///< none is a soft round spot
    bool additive = false;      ///< glows; otherwise it is blended, and lit by the probes at the object
    float perSecond = 20;
    int burst = 0;  ///< born at once whenever the system starts or its object comes on
    float lifeSeconds = 1;
    float speed = 1;
    float coneDegrees = 30;  ///< the full angle
    Vec3 birthBox{0};        ///< the size of the box, round the object, in which they are born
    Vec3 acceleration{0};
    float drag = 0;  ///< the share of its speed that a particle loses in a second, roughly
    float startSize = 0.2f, endSize = 0.5f;
    Color startColor{1}, endColor{1, 1, 1, 0};
    float variation = 0.25f;  ///< life and speed differ by up to this share
    /// A particle that meets a solid collider on these layers dies, and the scripts on the system's object and on the
    /// one that was hit are told. 0 passes through everything.
    std::uint32_t hitLayers = 0;
};

/// Steam, spray, dust and the like. It plays whenever its object comes on, and loses its particles when that goes off.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position, velocity;
        float age, lifeSeconds;
        float turn;  ///< radians, about the line of sight
    };

    explicit ParticleSystem(ParticleStyle look = {}) : style(std::move(look)) {}

    ParticleStyle style;
    bool emission = true;  ///< while off no particle is born, save by `emit`

    void play();
    /// No more are born until it plays again; those in the air live on.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// `count` more are born in this frame.
    void emit(int count) { owed_ += float(count); }

    std::span<const Particle> particles() const { return particles_; }

private:
    friend class Graphics;

    void onEnable() override;
    void onDisable() override;
    void advance(float seconds, Random& random);
    Particle newborn(Random& random) const;
    /// False when it has died, of age or by hitting something.
    bool move(Particle& particle, float seconds, std::vector<Ref<SceneObject>>& hits) const;

    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace platform
