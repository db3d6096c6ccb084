#pragma once
// A value in [minValue, maxValue] shown as a bar: the optional fill rectangle spans
// from the left edge of its parent to the value, the optional handle sits at the value.
// Every change of the value runs the onValueChanged calls and the code handlers.
// Interactable sliders follow the pointer while pressed (off by default: the game's
// sliders are progress bars).
#include "engine/reflect/CallList.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace engine {

class Slider : public Component {
public:
    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); notifies when it changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float t);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    void addListener(std::function<void(float)> handler) { listeners_.push_back(std::move(handler)); }
    void removeAllListeners() { listeners_.clear(); }
    CallList& onValueChanged() { return onValueChanged_; }

    void onCreate() override;
    void onUpdate() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent&) override { dragging_ = false; }

    static void reflect(TypeBuilder<Slider>& b);

private:
    float clamped(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void followPointer(float screenX);

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = false;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    CallList onValueChanged_;
    std::vector<std::function<void(float)>> listeners_;
    bool dragging_ = false;
};

} // namespace engine
