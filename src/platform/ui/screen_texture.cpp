/*
 * Draws a texture with its colour's alpha doubled, so 0.5 becomes 1, and lets it use touches that
 * are unowned or its own.
 */
#include "platform/ui/screen_texture.h"

#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace platform {

bool ScreenTexture::mayUse(const Touch& touch) const {
    const Widget* owner = ui().ownerOf(touch);
    return !owner || owner == this;
}

void ScreenTexture::draw(Painter& painter) const {
    if (texture_) painter.sprite(texture_, rect(), color_ * Color(1, 1, 1, 2));
}

}  // namespace platform
