/*
 * Keeps a value inside its range, shows it through the anchors of the fill and handle, and reports
 * changes. Setters and pointer drags pass through set(), which clamps, stores, redraws and then
 * notifies. A drag starts in onPointerDown() and is followed by polling the input in onUpdate().
 */
#include "engine/ui/Slider.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::reflect(TypeBuilder<Slider>& b) {
    b.field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("interactable", &Slider::interactable_)
        .field("fillRect", &Slider::fillRect_)
        .field("handleRect", &Slider::handleRect_)
        .field("onValueChanged", &Slider::onValueChanged_);
}

float Slider::clamped(float v) const {
    // Sorted because std::clamp needs lo <= hi, while the two bounds may be given in reverse.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN would pass through the clamp and, being unequal to itself, count as a change on every
    // call.
    if (std::isnan(v)) v = lo;
    if (wholeNumbers_) v = std::round(v);
    return std::clamp(v, lo, hi);
}

void Slider::set(float v, bool notify) {
    const float next = clamped(v);
    // Also ends the recursion when a handler sets the value it was just given.
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    if (!notify) return;
    onValueChanged_.invoke();
    // A copy, so handlers may add or remove listeners during the loop. Each call reads value_
    // afresh, so later handlers get a value that an earlier one has set.
    const auto handlers = listeners_;
    for (const auto& h : handlers)
        if (h) h(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
    // set() returns early if the value still fits, yet its place in the bar has moved: 5 of 10 is
    // 0.5, but 5 of 20 is 0.25.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::onCreate() {
    // Assigned directly, so creation notifies nobody.
    value_ = clamped(value_); // asset values may lie outside the range
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        fill->setAnchorMin({0, fill->anchorMin().y});
        fill->setAnchorMax({t, fill->anchorMax().y});
    }
    // Both anchors meet at t, so the handle's width comes from its sizeDelta alone; the vertical
    // anchors stay as they were.
    if (RectTransform* handle = handleRect_.get()) {
        handle->setAnchorMin({t, handle->anchorMin().y});
        handle->setAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (!interactable_) return;
    dragging_ = true;
    followPointer(e.x);
}

void Slider::onUpdate() {
    if (!dragging_) return;
    const Input& input = engine().input();
    // Ends the drag even if no onPointerUp() reached this slider.
    if (!input.pointerHeld()) {
        dragging_ = false;
        return;
    }
    followPointer(input.pointerPosition().x);
}

void Slider::followPointer(float screenX) {
    // The bar is the fill's parent when there is one, else the slider's own rectangle.
    const GameObject* bar = &gameObject();
    if (RectTransform* fill = fillRect_.get(); fill && fill->transform().parent())
        bar = &fill->transform().parent()->gameObject();
    const Rect r = RectTransform::rectOf(*bar);
    // Prevents a division by zero below while the bar has no width.
    if (r.width <= 0) return;
    // UI world positions are screen pixels, so the inverse transform gives bar units. With r.x =
    // -200 and width 400, a local x of 100 becomes 0.75.
    const Vec3 local = bar->transform().inverseTransformPoint({screenX, 0, 0});
    setNormalizedValue((local.x - r.x) / r.width);
}

} // namespace engine
