#pragma once

#include "common/script.h"

namespace house {

/// Each of these draws, as the house loads, which of its spots shows what lies there; the others stay off. So the
/// thing is somewhere else on each visit, but always at one of a few places that the player can learn.
class RandomDunkPlace : public ScriptComponent {
public:
    Ref<SceneObject> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;  ///< the petrol can's
    int number = 0;                                                   ///< the spot drawn, from 1

    void onStart() override;
};

class RandomKeyPlace : public ScriptComponent {
public:
    Ref<SceneObject> keyPlace1, keyPlace2, keyPlace3;
    int number = 0;

    void onStart() override;
};

class RandomKofotPlace : public ScriptComponent {
public:
    Ref<SceneObject> kofotPlace1, kofotPlace2, kofotPlace3;  ///< the crowbar's
    int number = 0;

    void onStart() override;
};

}  // namespace house
