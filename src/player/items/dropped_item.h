#pragma once

#include "common/script.h"

namespace player {

/// Where an item that has fallen out of the house turns up again.
inline constexpr std::string_view itemResetPoint = "ObjectResetPoint";

/// On a trigger that goes with a dropped item. Every landing on a floor is heard, and calls her there.
class HandObjectFalls : public ScriptComponent {
public:
    Ref<SceneObject> ParentObject;  ///< the item
    ObjectTemplate spawnObject;     ///< the noise marker
    SoundClip ObjectLjud;
    OptionalRef<SceneObject> Vorma, objectResetPos;  ///< found as it starts

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

/// The same for the teddy, whose landing does not call her.
class teddyFalls : public ScriptComponent {
public:
    Ref<SceneObject> ParentObject;
    OptionalRef<SceneObject> objectResetPos, player;  ///< found as it starts

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

/// An item that comes to lie in a drawer goes in and out with it.
class objectIsMoving : public ScriptComponent {
public:
    void onTriggerEnter(Collider& other) override;
};

/// Keeps its object, where dropped items appear, on the player's side of whatever he stands close to.
class DropPointKeeper : public ScriptComponent {
public:
    Ref<SceneObject> eye;
    float ahead = 1.3f, below = 0.6f;  ///< where it lies when nothing is in the way

    void onFrame() override;
};

/// Puts a fallen item at `place`, at rest.
void bringBack(SceneObject& item, const SceneObject& place);

}  // namespace player
