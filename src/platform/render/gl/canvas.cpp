/*
 * Makes an offscreen target whose result can be read as a texture. With samples, drawing goes to
 * multisampled renderbuffers and must be resolved into the image by finish; without, it goes
 * straight to the image and finish has nothing to copy.
 */
#include "platform/render/gl/canvas.h"

namespace platform::gl {

Canvas::Canvas(glm::ivec2 pixels, int samples) : pixels_(pixels), samples_(samples) {
    glBindTexture(GL_TEXTURE_2D, image_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, pixels.x, pixels.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Depth goes to whichever framebuffer is drawn to; color_ gets storage only when there are
    // samples.
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0) attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

const Image& Canvas::finish() const {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // The two rectangles and formats are the same, as OpenGL ES requires when it resolves
        // samples.
        glBlitFramebuffer(0, 0, pixels_.x, pixels_.y, 0, 0, pixels_.x, pixels_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return image_;
}

}  // namespace platform::gl
