/*
 * Computes a rectangle from anchors, pivot and size, and keeps it in step with the object's
 * transform. Sizes are not cached: rect() asks the parent, which asks its own, up to an object
 * without a RectTransform. Each setter calls apply() twice, first to absorb outside moves under
 * the old layout, then to place the new one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
    b.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("pivot", &RectTransform::pivot_);
}

void RectTransform::setAnchorMin(Vec2 v) {
    apply(); // take in any move made through the transform before the anchor point changes
    anchorMin_ = v;
    apply();
}

void RectTransform::setAnchorMax(Vec2 v) {
    apply();
    anchorMax_ = v;
    apply();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    apply();
    anchoredPosition_ = v;
    apply();
}

void RectTransform::setSizeDelta(Vec2 v) {
    apply();
    sizeDelta_ = v;
    apply();
}

void RectTransform::setPivot(Vec2 v) {
    apply();
    pivot_ = v;
    apply();
}

Rect RectTransform::rectOf(const GameObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return r->rect();
    // A nested canvas without a RectTransform falls through to the empty rectangle.
    if (auto* c = object.getComponent<Canvas>(); c && c->isRoot()) return c->rect();
    return {};
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? rectOf(parent->gameObject()) : Rect{};
}

Vec2 RectTransform::anchorPoint(const Rect& p) const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which in
    // a parent from -540 with width 1080 is x = -108.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + p.width * fx, p.y + p.height * fy};
}

Rect RectTransform::rect() const {
    const Rect p = parentRect();
    // Anchors 0 and 1 in a parent 1080 wide with sizeDelta -40 give 1040; with pivot 0.5 the left
    // edge is then at -520.
    const float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::apply() {
    Transform& t = transform();
    const Vec3 local = t.localPosition();
    // Any difference from the last written position is an outside move: written at 100 and found
    // at 130, it adds 30 to anchoredPosition_, so the target below keeps the move.
    if (local.x != written_.x || local.y != written_.y)
        anchoredPosition_ = anchoredPosition_ + Vec2{local.x - written_.x, local.y - written_.y};
    const Vec2 target = anchorPoint(parentRect()) + anchoredPosition_;
    if (target.x != local.x || target.y != local.y) t.setLocalPosition({target.x, target.y, local.z});
    // The baseline for the next call; without it the same move would be added again.
    written_ = target;
}

} // namespace engine
