#pragma once

#include "common/script.h"

namespace house {

/// The well's winch. Once its crank is fitted, holding the button while looking at the crank turns crank and drum and
/// winds the rope up, until the load reaches the top and the winch is done with for good.
class playerVevar : public ScriptComponent {
public:
    static constexpr std::string_view crankTag = "brunnsvev";
    static constexpr float reach = 4, degreesPerSecond = 100;
    static constexpr float ropeUnitsPerSecond = 0.5f;  ///< along the rope's own -z

    std::uint32_t layerMask = layerBit(layers::player);  ///< turned inside out at the start
    bool playerHoldButton = false;                       ///< the winch button is held
    Ref<SceneObject> brunnsVevButton;
    Ref<SceneObject> doorRay;  ///< looks along its forward axis
    bool playerTaken = false;
    Ref<SceneObject> rope;        ///< with its load
    Ref<SceneObject> winch;       ///< the drum
    bool noMoreVev = false;       ///< the load is up
    bool vevInPlace = false;      ///< the crank is fitted
    Ref<SceneObject> brunnsLjud;  ///< carries vevarBrunnLjud

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void crank(SceneObject& handle);
    void letGo();
};

/// The button that is held to crank.
class vevaBrunnsVev : public ScriptComponent {
public:
    Ref<SceneObject> brunnsVevScriptHolder;  ///< carries playerVevar
    Ref<SceneObject> brunnsLjud;             ///< carries vevarBrunnLjud
    bool isDown = false;

    void onPointerDown() override;
    void onPointerUp() override;
};

/// The winch's creak, which runs as long as somebody cranks.
class vevarBrunnLjud : public ScriptComponent {
public:
    Ref<AudioPlayer> audioSource;  ///< its own, found at the start
    SoundClip vevLjud;
    bool PlayerVevar = false;  ///< somebody is cranking
    bool soundPlaying = false;

    void onStart() override { audioSource = get<AudioPlayer>(); }
    void onFrame() override;
    void vevar();
    void vevarInte();

private:
    void play();
};

/// Where the load stops, at the top of the well. What arrives there is done with: the crank no longer answers a look.
class stopRopeTrigger : public ScriptComponent {
public:
    static constexpr std::string_view loadTag = "stoprope";

    Ref<SceneObject> vevaHolder;  ///< carries playerVevar
    Ref<SceneObject> vev;         ///< the crank
    Ref<SceneObject> vevButton;
    Ref<SceneObject> brunnsLjud;  ///< carries vevarBrunnLjud

    void onTriggerEnter(Collider& other) override;
};

}  // namespace house
