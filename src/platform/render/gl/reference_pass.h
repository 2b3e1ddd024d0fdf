#pragma once

#include "platform/render/gl/store.h"

namespace platform::gl {

/// One full screen of texture × light map × fog: the least that a frame could cost on this machine.
class ReferencePass {
public:
    ReferencePass();

    void draw() const;

private:
    Program program_;
    VertexArray noVertices_;
    StoredTexture picture_, lightMap_;
    Sampler pictureSampler_, lightMapSampler_;
};

}  // namespace platform::gl
