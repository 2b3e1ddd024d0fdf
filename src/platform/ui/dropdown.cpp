/*
 * Shows the chosen entry in a field and, while open, a list with one row for each entry. A tap
 * goes through onTap() to setOpen() and perhaps setIndex(), which tells the listeners. The
 * interface holds one reference to an open list, shared by all dropdowns, so setOpen() has to keep
 * it right.
 */
#include "platform/ui/dropdown.h"

#include <utility>

#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace platform {

void Dropdown::setIndex(int index) {
    index = std::clamp(index, 0, count() - 1);
    if (std::exchange(index_, index) != index) notify(listeners_, index);
}

/// Under the field, or as near to that as the screen allows.
Rect Dropdown::listRect() const {
    const Rect field = rect();
    const float height = field.height * float(count());
    // A field at y = 100, 30 high, with 5 entries would put the list at -50; it is raised to 0 and
    // then covers the field.
    return {field.x, std::max(field.y - height, 0.0f), field.width, height};
}

Rect Dropdown::entryRect(int index) const {
    const Rect list = listRect();
    const float height = list.height / float(count());
    // y counts upwards, so entry 0 is the top row: in a list 150 high at y = 0 with 5 entries it
    // lies at 120, and entry 4 at 0.
    return {list.x, list.y + list.height - height * float(index + 1), list.width, height};
}

void Dropdown::onDisable() {
    setOpen(false);
    Control::onDisable();
}

void Dropdown::setOpen(bool open) {
    open_ = open;
    setLayer(open ? 1 : 0);
    Ref<Dropdown>& escapes = ui().standIn().openList_;
    if (open) {
        escapes = this;
    } else if (escapes.pointer() == this) {
        // Cleared only if it is this one, as another dropdown may have opened since.
        escapes = nullptr;
    }
}

void Dropdown::onTap(Vec2 point) {
    setOpen(!open_);
    // The tap that opens the list chooses nothing. The next one closes it first, so listeners find
    // it closed; outside the rows it leaves the choice as it was.
    if (open_) return;
    for (int i = 0; i < count(); ++i) {
        if (entryRect(i).contains(point)) return setIndex(i);
    }
}

void Dropdown::draw(Painter& painter) const {
    const Theme& theme = painter.theme();
    const Rect field = rect();
    const Color tint = open_ ? Color(1) : shade();
    const float side = field.height / 2;
    painter.sprite(theme.field, field, tint);
    painter.sprite(theme.arrow, {field.x + field.width - side * 1.6f, field.y + side / 2, side, side}, tint);
    drawEntry(painter, index_, field, tint);
    if (!open_) return;

    painter.sprite(theme.list, listRect());
    const std::optional<Vec2> pointer = ui().standIn().pointer();
    // Every entry can be chosen, so all are written alike; the chosen one lies on a band, as the pointed one does.
    for (int i = 0; i < count(); ++i) {
        const Rect row = entryRect(i);
        // The two add up: the chosen row under the pointer gets 0.28.
        const float band = (i == index_ ? 0.16f : 0) + (pointer && row.contains(*pointer) ? 0.12f : 0);
        if (band > 0) painter.sprite({}, row, theme.ink * Color(1, 1, 1, band));
        drawEntry(painter, i, row, Color(1));
    }
}

void Dropdown::drawEntry(Painter& painter, int index, Rect row, Color shade) const {
    row.x += row.height * 0.35f;
    const Color color = painter.theme().ink * shade;
    painter.text(entries_[index], row,
                 {.size = row.height * 0.46f, .alignment = anchor::left, .color = color, .wraps = false});
}

}  // namespace platform
