#pragma once

#include "common/script.h"

namespace house {

/// Where the guillotine's blade lands. Every stroke is heard by Vorma, and cuts the melon if it lies there.
class giljotinTrigger : public ScriptComponent {
public:
    static constexpr std::string_view bladeTag = "giljotinklinga", leverTag = "giljotinspak";

    Ref<SceneObject> melon, deladMelon;  ///< whole, and cut
    Ref<SceneObject> Vorma;
    ObjectTemplate spawnObject;  ///< the noise marker
    SoundClip ObjectLjud;
    bool meloninPlace = false;
    Ref<SceneObject> spak;     ///< the lever
    Ref<SceneObject> keyShow;  ///< what was inside the melon

    void onTriggerEnter(Collider& other) override;

private:
    void cutMelon();
    TimedRoutine makeNoise();
    TimedRoutine giljoTimer();
};

}  // namespace house
