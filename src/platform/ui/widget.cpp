/*
 * Works out where a widget lies on the screen and what it lies over. The rectangle is computed
 * anew at each call, from the root object down through every placement on the way. The depth key
 * is kept instead, until the widget is enabled again or changes its layer.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/ui/interface.h"

namespace platform {
namespace {

Rect rectOf(const SceneObject* object, const Interface& ui) {
    if (!object) return ui.screen();
    const Rect outer = rectOf(object->parent(), ui);
    const UiRect* own = object->tryGet<UiRect>();
    if (!own) return outer;

    const Placement& place = own->placement;
    const Vec2 outerSize(outer.width, outer.height);
    Vec2 size = place.size * ui.scale() + place.stretch * outerSize;
    for (const int i : {0, 1}) {
        // The limit comes after the stretch, so it also caps a size that grows with the parent.
        if (place.most[i] > 0) size[i] = std::min(size[i], place.most[i] * ui.scale());
    }
    // Without a pivot, an anchor of (1, 1), an offset of (-10, -10) and a size of 100 by 50 in an
    // 800 by 600 parent at scale 1 give the corner (690, 540), which is 10 in from the top right.
    const Vec2 corner =
        place.anchor * outerSize + place.offset * ui.scale() - place.pivot.value_or(place.anchor) * size;
    return {outer.x + corner.x, outer.y + corner.y, size.x, size.y};
}

}  // namespace

Rect Widget::rect() const {
    return rectOf(&self(), ui());
}

Interface& Widget::ui() const {
    return app().ui();
}

void Widget::onEnable() {
    depth_.clear();
    ui().show(*this);
}

void Widget::onDisable() {
    ui().hide(*this);
}

void Widget::setLayer(int layer) {
    layer_ = layer;
    depth_.clear();
    ui().sorted_ = false;
}

const std::vector<std::int64_t>& Widget::depth() {
    if (!depth_.empty()) return depth_;
    // Gathered least significant first. The component's place is negative, to lie under every child.
    const auto components = self().components();
    // The first of three components gets -3 and the last -1, so later ones compare higher.
    depth_.push_back(std::ranges::find(components, this, &std::unique_ptr<Component>::get) - components.end());
    int order = 0;
    for (const SceneObject* object = &self(); object; object = object->parent()) {
        depth_.push_back(std::int64_t(object->serial()));
        if (const UiRect* placed = object->tryGet<UiRect>()) order += placed->placement.order;
    }
    depth_.insert(depth_.end(), {order, layer_});
    // Reversed, the key reads layer, summed order, serials from the root down, and the component's
    // place.
    std::ranges::reverse(depth_);
    return depth_;
}

}  // namespace platform
