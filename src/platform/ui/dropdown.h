#pragma once

#include <string>

#include "platform/ui/control.h"

namespace platform {

/// Shows its choice in the theme's field. A tap opens the list over everything else; the next tap picks or closes, and
/// so does Esc, which picks nothing.
class Dropdown : public Control {
public:
    /// There must be at least one entry.
    explicit Dropdown(std::vector<std::string> entries, int index = 0) : entries_(std::move(entries)), index_(index) {}

    int count() const { return int(entries_.size()); }
    int index() const { return index_; }
    /// Kept within the entries.
    void setIndex(int index);
    /// Called at once for every real change, by a finger or by setIndex.
    void onChange(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

    bool isOpen() const { return open_; }
    /// Where an entry is in the open list, in screen pixels.
    Rect entryRect(int index) const;

private:
    friend class StandIn;

    void onDisable() override;
    void draw(Painter& painter) const override;
    bool takes(Vec2 point) const override { return open_ || Control::takes(point); }
    void onTap(Vec2 point) override;
    void setOpen(bool open);
    Rect listRect() const;
    void drawEntry(Painter& painter, int index, Rect row, Color shade) const;

    std::vector<std::string> entries_;
    int index_;
    bool open_ = false;
    std::vector<std::function<void(int)>> listeners_;
};

}  // namespace platform
