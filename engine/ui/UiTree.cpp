/*
 * Flattens the canvases into one node list that serves both drawing and hit testing. rebuild
 * collects and sorts the root canvases and walks each subtree; layout then applies canvases and
 * rectangles in that order, and box, contains and hit read the resulting transforms. Call rebuild,
 * then layout, before asking for hits or boxes. Nodes hold raw pointers, so they are good only
 * until the scene changes.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class T> T* firstOf(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->isDestroyed()) return t;
    return nullptr;
}

} // namespace

void UiTree::rebuild(World& world) {
    world.findObjectsOfType(canvases_);
    // Nested canvases are dropped here because the walk from their root reaches them; keeping them
    // would list their objects twice.
    std::erase_if(canvases_, [](Canvas* c) { return !c->enabled() || c->isDestroyed() || !c->isRoot(); });
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    nodes_.clear();
    for (Canvas* c : canvases_)
        addSubtree(c->gameObject(), *c);
}

void UiTree::addSubtree(GameObject& object, Canvas& canvas) {
    if (object.isDestroyed()) return;
    UiNode n;
    n.object = &object;
    n.canvas = &canvas;
    n.rect = firstOf<RectTransform>(object);
    n.image = firstOf<Image>(object);
    n.text = firstOf<Text>(object);
    n.button = firstOf<Button>(object);
    // Added before its children, which gives layout its parent-first order and puts children on
    // top.
    nodes_.push_back(n);
    // An inactive child cuts off its whole subtree.
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) addSubtree(child->gameObject(), canvas);
}

void UiTree::layout() {
    for (const UiNode& n : nodes_) {
        // The canvas goes before its own rectangle, and so before everything placed inside it.
        if (n.object == &n.canvas->gameObject()) n.canvas->apply();
        if (n.rect) n.rect->apply();
    }
}

// Absolute scales keep the size positive for mirrored objects: width 100 at scale x -2 gives 200.
UiTree::Box UiTree::box(const GameObject& object, const Rect& local) {
    const Transform& t = object.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 c = t.transformPoint({local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0});
    return {
        {c.x, c.y}, {local.width * std::fabs(scale.x), local.height * std::fabs(scale.y)}, t.eulerAngles().z};
}

bool UiTree::contains(const GameObject& object, Vec2 screen) {
    const Transform& t = object.transform();
    const Vec3 scale = t.lossyScale();
    // A collapsed object (scale 0) cannot be inverted and covers nothing.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    const Rect r = RectTransform::rectOf(object);
    // Testing in local space handles rotation; using the object's own z keeps the point in its
    // plane.
    const Vec3 p = t.inverseTransformPoint({screen.x, screen.y, t.position().z});
    return r.contains(p.x, p.y);
}

bool UiTree::takesHits(const UiNode& n) {
    if (n.image && n.image->isActiveAndEnabled() && n.image->raycastTarget()) return true;
    if (n.text && n.text->isActiveAndEnabled() && n.text->raycastTarget()) return true;
    // A button takes hits without any raycast flag, even if its image has that flag off.
    return n.button && n.button->isActiveAndEnabled();
}

// Walks backwards so the last drawn node wins. The pointer refers into nodes_ and dangles after
// the next rebuild.
const UiNode* UiTree::hit(Vec2 screen) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (takesHits(*it) && contains(*it->object, screen)) return &*it;
    return nullptr;
}

} // namespace engine
