#pragma once
// The user interface in draw order: active root canvases by sortingOrder (oldest first
// on ties), each followed by its active objects depth-first in sibling order. Later
// nodes draw over earlier ones and are hit first.
#include "engine/core/Vec.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiNode.h"

#include <vector>

namespace engine {

class World;

class UiTree {
public:
    // Screen-space box of a node's rectangle: centre, size and rotation.
    struct Box {
        Vec2 center;
        Vec2 size;
        float angle = 0;
    };

    void rebuild(World& world);
    // Places canvases and rectangles, parents before children.
    void layout();
    const std::vector<UiNode>& nodes() const { return nodes_; }

    // The topmost node under a screen point whose image, text or button takes hits.
    const UiNode* hit(Vec2 screen) const;
    static bool contains(const GameObject& object, Vec2 screen);
    static Box box(const GameObject& object, const Rect& local);

private:
    void addSubtree(GameObject& object, Canvas& canvas);
    static bool takesHits(const UiNode& n);

    std::vector<Canvas*> canvases_;
    std::vector<UiNode> nodes_;
};

} // namespace engine
