#pragma once

#include "platform/core/math.h"
#include "platform/render/gl/objects.h"

namespace platform::gl {

/// Where the scene is drawn when that cannot be the screen itself: at another size, or multisampled.
class Canvas {
public:
    Canvas(glm::ivec2 pixels, int samples);

    glm::ivec2 pixels() const { return pixels_; }
    GLuint framebuffer() const { return samples_ > 0 ? multisampled_ : resolved_; }
    /// What has been drawn. Leaves any framebuffer bound.
    const Image& finish() const;

private:
    glm::ivec2 pixels_;
    int samples_;
    Framebuffer multisampled_, resolved_;
    Renderbuffer color_, depth_;
    Image image_;
};

}  // namespace platform::gl
