#pragma once

#include <optional>

#include "antagonist/noise.h"

/// Loose things that call Vorma when they land. Each script sits on a trigger that goes with the thing.
namespace house {

/// Appended to the name of a piece of furniture that lies fallen: it is how the tidying finds it.
inline constexpr std::string_view fallenMark = "(Clone)";

/// How one kind of thing is heard to land.
struct Landing {
    antagonist::MarkerPlacement placement;
    bool renewsPatience = false;
    bool soundsOnlyWithMarker = false;
};

class FallingProp : public ScriptComponent {
public:
    ObjectTemplate spawnObject;      ///< the noise marker
    OptionalRef<SceneObject> Vorma;  ///< found as it starts

    void onStart() override { Vorma = findByName(names::vorma); }
    void onTriggerEnter(Collider& other) override;

protected:
    explicit FallingProp(const Landing& landing) : landing_(landing) {}

    /// Asked once for each collider that enters.
    virtual bool landsOn(const Collider& other) { return other.tag() == tags::floor; }
    virtual void playLanding() {}
    virtual TimedRoutine afterNoise() { co_return; }

private:
    TimedRoutine land();

    Landing landing_;
};

/// One that lands with one sound.
class SoundingProp : public FallingProp {
public:
    Ref<SceneObject> ParentObject;  ///< the thing itself
    SoundClip ObjectLjud;

protected:
    using FallingProp::FallingProp;
    void playLanding() override { get<AudioPlayer>().playOneShot(ObjectLjud); }
};

struct FurnitureKind {
    bool renewsPatience = false;
    bool landsOnce = false;  ///< even within the half second before its trigger goes off
    bool soundsWithMarker = false;
    float secondsToSettle = 5;
    std::optional<float> secondsToVanish{};  ///< counted from then
};

/// It is heard once, and then lies frozen and marked, with nothing to bump into, until it is put back.
class FallingFurniture : public SoundingProp {
public:
    bool touchGround = false;

protected:
    explicit FallingFurniture(const FurnitureKind& kind)
        : SoundingProp({antagonist::MarkerPlacement::alwaysPlacing, kind.renewsPatience, kind.soundsWithMarker}),
          kind_(kind) {}

private:
    bool landsOn(const Collider& other) override;
    TimedRoutine afterNoise() override;

    FurnitureKind kind_;
};

class objectFallFloor : public FallingFurniture {
public:
    objectFallFloor() : FallingFurniture({.renewsPatience = true, .landsOnce = true}) {}
};

/// A candlestick.
class ljusstakeFallFloar : public FallingFurniture {
public:
    ljusstakeFallFloar() : FallingFurniture({.renewsPatience = true, .secondsToSettle = 3}) {}
};

class ObjectFallFloorMultiple : public FallingFurniture {
public:
    ObjectFallFloorMultiple() : FallingFurniture({.soundsWithMarker = true}) {}
};

class ObjectFallFloorDestroys : public FallingFurniture {
public:
    ObjectFallFloorDestroys() : FallingFurniture({.landsOnce = true, .secondsToSettle = 3, .secondsToVanish = 10}) {}
};

/// A painting: heard at every bounce, and marked once.
class objectsFallFloorTavla : public FallingProp {
public:
    Ref<SceneObject> ParentObject;
    std::vector<SoundClip> ObjectLjud;
    bool notMore = false;  ///< it has been marked

    objectsFallFloorTavla() : FallingProp({antagonist::MarkerPlacement::delayedCleanUp, true}) {}
    void nameIt();

private:
    void playLanding() override;
    TimedRoutine afterNoise() override;
};

/// A crossbow's dart. It comes back if it falls out of the house.
class arrowFalls : public SoundingProp {
public:
    bool audioPlayed = false;
    OptionalRef<SceneObject> objectResetPos;  ///< found as it starts

    arrowFalls()
        : SoundingProp({.placement = antagonist::MarkerPlacement::delayedCleanUp, .soundsOnlyWithMarker = true}) {}
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool landsOn(const Collider& other) override;
};

/// A silent thing that is its own body, is heard on gravel too, and is soon gone.
class noiceObjectFalls : public FallingProp {
public:
    noiceObjectFalls() : FallingProp({antagonist::MarkerPlacement::delayedCleanUp}) {}
    TimedRoutine destroy();

private:
    bool landsOn(const Collider& other) override { return other.tag() == tags::floor || other.tag() == tags::gravel; }
    TimedRoutine afterNoise() override;
};

/// It stays loose, and from two seconds after a landing the player walks through it.
class FallingLitter : public SoundingProp {
public:
    bool haveMakedSound = false;

    void onTriggerEnter(Collider& other) override;
    TimedRoutine HaveMakedSound();

protected:
    explicit FallingLitter(bool soundsOnlyWithMarker)
        : SoundingProp({antagonist::MarkerPlacement::delayedCleanUp, true, soundsOnlyWithMarker}) {}
    TimedRoutine afterNoise() override { return HaveMakedSound(); }
};

class PlanksMakesSound : public FallingLitter {
public:
    PlanksMakesSound() : FallingLitter(true) {}
};

/// A cardboard box.
class KartongMakeSound : public FallingLitter {
public:
    KartongMakeSound() : FallingLitter(false) {}
};

class objectSoundAndDestroys : public FallingLitter {
public:
    objectSoundAndDestroys() : FallingLitter(false) {}

private:
    TimedRoutine afterNoise() override;
};

}  // namespace house
