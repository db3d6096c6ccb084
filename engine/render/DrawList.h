#pragma once
// A frame's drawing, back to front: a background colour, then the items in order.
#include "engine/render/DrawItem.h"

#include <vector>

namespace engine {

class DrawList {
public:
    void begin(Color background) {
        background_ = background;
        items_.clear();
    }
    void add(const DrawItem& item) { items_.push_back(item); }
    Color background() const { return background_; }
    const std::vector<DrawItem>& items() const { return items_; }

private:
    Color background_{0, 0, 0, 1};
    std::vector<DrawItem> items_;
};

} // namespace engine
