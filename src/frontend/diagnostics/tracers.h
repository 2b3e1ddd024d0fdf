#pragma once

#include "common/script.h"
#include "platform/input/touch.h"

/// Scripts that only write trace lines.
namespace frontend {

/// Tells of quick sideways swipes.
class SwipeScript : public ScriptComponent {
public:
    float fingerStartTime = 0;
    Vec2 fingerStartPos{0};
    bool isSwipe = false;
    float minSwipeDist = 50;  ///< pixels
    float maxSwipeTime = 3.5f;

    void onFrame() override;

private:
    void judge(Vec2 swipe) const;
};

/// Counts its object's children.
class OrbGizmo : public ScriptComponent {
public:
    void onStart() override;
};

/// Tells of whatever stands just ahead of `myTransform`.
class seeDoors : public ScriptComponent {
public:
    Ref<SceneObject> myTransform;

    void onPhysicsStep() override;
};

class particleCollider : public ScriptComponent {
public:
    void onParticleHit(SceneObject& other) override {
        if (other.tag() == "vas") trace("Hit Vorma");
    }
};

/// Tells what is on the screen whenever that changes, so that a run can be followed, or driven, from outside:
///
///     screen Menu eye=0,2,0 PlayButton=160,190 QuitButton=160,270
///
/// The eye is in whole units, and each control that a finger could reach in pixels from the top left. A dropdown
/// adds its choice, as "Name:2", and while it is open its entries, as "Name.0=x,y".
class ScreenTracer : public ScriptComponent {
public:
    void onFrame() override;

private:
    std::string describeScreen() const;

    std::string told_;
    double nextLook_ = 0;
};

}  // namespace frontend
