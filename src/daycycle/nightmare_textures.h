#pragma once

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace daycycle {

/// Gives one material of its object's renderer the texture of the mode that is being played.
class NightmareTexture : public ScriptComponent {
public:
    explicit NightmareTexture(int materialSlot) : slot_(materialSlot) {}

    Texture normalTexture, nightmareTexture;

    void onStart() override {
        get<MeshRenderer>().material(slot_).mainTexture = isNightmare(settings()) ? nightmareTexture : normalTexture;
    }

private:
    int slot_;
};

class changeTextureNightmare : public NightmareTexture {
public:
    changeTextureNightmare() : NightmareTexture(0) {}
};

class changeTextureNightmareSecond : public NightmareTexture {
public:
    changeTextureNightmareSecond() : NightmareTexture(1) {}
};

}  // namespace daycycle
