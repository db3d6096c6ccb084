#pragma once
// The rectangle layout of a user-interface object, relative to its parent's rectangle
// (a parent RectTransform, or the canvas). Anchors are fractions of the parent; the
// pivot, a fraction of this rectangle, sits at the anchor point plus anchoredPosition;
// the size is the anchors' span plus sizeDelta. Units are canvas units.
//
// The object's Transform stays the source of truth for drawing: apply() writes the
// local position from the layout, and a move made through the Transform (a tween, an
// animation) is taken into anchoredPosition first, so both ways of moving work.
// A position an object has when it is created offsets its anchored position.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);

    // The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;
    // Places the object's transform from the layout.
    void apply();

    // The layout rectangle of an object in its own space: its RectTransform's, a root
    // canvas's, else an empty one at its origin.
    static Rect rectOf(const GameObject& object);

    void onCreate() override { apply(); }
    static void reflect(TypeBuilder<RectTransform>& b);

private:
    Rect parentRect() const;
    Vec2 anchorPoint(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 written_{}; // the local position apply() wrote last
};

} // namespace engine
