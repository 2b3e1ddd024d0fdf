#pragma once

#include "common/script.h"

/// The zones of the spider's loft. Those that watch for the player send it out or call it off; those that watch for
/// the spider ("Spider", its feet) stop it where it was going.
namespace antagonist {

/// A hunt zone: in it, he is hunted; out of it, the spider gives up.
class spiderTrigger : public ScriptComponent {
public:
    Ref<SceneObject> Spider;
    Ref<SceneObject> spiderbackOfPoint;  ///< the back-off zone

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Deeper in: the hunt zone grows to the larger one, and never shrinks back.
class spiderHuntPlayer : public ScriptComponent {
public:
    Ref<SceneObject> Spider;
    Ref<SceneObject> largeTrigger, startTrigger;

    void onTriggerEnter(Collider& other) override;
};

/// Before its jaws, on while it hunts.
class spiderHitPlayer : public ScriptComponent {
public:
    Ref<SceneObject> Spider;
    Ref<SceneObject> Player;  ///< carries playerCaught

    void onTriggerEnter(Collider& other) override;
};

/// At the plate: it has reached the meat, and eats.
class spiderFoodTrigger : public ScriptComponent {
public:
    Ref<SceneObject> Spider;

    void onTriggerEnter(Collider& other) override;
};

/// At the back-off point, switched on while it gives up: it waits here before going home.
class SpiderBackoff : public ScriptComponent {
public:
    Ref<SceneObject> Spider;

    void onTriggerEnter(Collider& other) override;
};

/// By the door: he has got out, and it gives up.
class playerLeaveSpider : public ScriptComponent {
public:
    Ref<SceneObject> Spider;
    OptionalRef<SceneObject> SpiderTrigger1, SpiderTrigger2;
    Ref<SceneObject> spiderbackOfPoint;

    void onTriggerEnter(Collider& other) override;
};

/// In the nest: it is home.
class resetSpider : public ScriptComponent {
public:
    Ref<SceneObject> Spider;
    Ref<SceneObject> SpiderTrigger1, SpiderTrigger2, spiderbackOfPoint;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace antagonist
