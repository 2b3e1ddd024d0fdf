#pragma once

#include "common/script.h"

namespace antagonist {

/// The target on the hatch over the spider's nest. A bolt or a shot that strikes it brings the hatch down, once a
/// run: on the spider, if it is home, and for good; otherwise in front of an empty nest, which sends it hunting and
/// makes it a new home in the loft.
class shootSpiderButton : public ScriptComponent {
public:
    static constexpr std::string_view closeClip = "SpiderLuckaClose", boltTag = "arrow";
    /// Where the nest and the start spot go when the hatch comes down behind the spider, in their parents' coordinates.
    static constexpr Vec3 movedNest{20.28f, 91.04f, -17.06f}, movedStart{22.68f, 90.5774f, -9.64f};

    bool buttonShot = false;     ///< the hatch is down
    Ref<SceneObject> luckaAnim;  ///< the hatch, with its clip and its source
    Ref<SceneObject> spider;
    Ref<SceneObject> spiderTrigger1, spiderTrigger2;
    Ref<SceneObject> leaveTrigger;
    Ref<SceneObject> shootbutton;
    Ref<SceneObject> foodPos;
    Ref<SceneObject> spiderNestpos, spiderStartpos;
    SoundClip luckaFaller;

    /// Shot.
    void closeSpiderlucka() { strike(false); }
    /// A bolt.
    void onTriggerEnter(Collider& other) override;

private:
    void strike(bool byBolt);
    void closeHatch();
};

}  // namespace antagonist
