#pragma once

#include "platform/render/gl/store.h"
#include "platform/ui/draw_list.h"

namespace platform::gl {

/// Draws flat pictures over the bound framebuffer.
class Overlay {
public:
    Overlay();

    void draw(const DrawList& list, Store& store, glm::ivec2 pixels);
    /// Stretches a picture that the driver has drawn over everything.
    void cover(const Image& image);

private:
    void send(std::span<const DrawList::Quad> quads, Vec2 screen);

    Program program_;
    VertexArray array_;
    Buffer corners_;
    Sampler repeating_, clamped_, plain_;
};

}  // namespace platform::gl
