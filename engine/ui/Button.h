#pragma once
// A clickable control: a press that ends over the same button is a click, which runs
// the asset-bound onClick calls and then the code handlers (only while interactable).
// While pressed or not interactable, the Image on the same object is tinted.
#include "engine/core/Vec.h"
#include "engine/reflect/CallList.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    CallList& onClick() { return onClick_; }
    const CallList& onClick() const { return onClick_; }

    // Code handlers, run after the asset-bound calls.
    void addListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
    // Removes the code handlers; the asset-bound calls stay.
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // A completed press; does nothing unless interactable, enabled and active.
    void click();
    bool isPressed() const { return pressed_; }
    // Colour multiplier for the Image on this object.
    Color tint() const;

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onDisable() override { pressed_ = false; }

    static void reflect(TypeBuilder<Button>& b);

private:
    CallList onClick_;
    std::vector<std::function<void()>> listeners_;
    Color normalColor_{1, 1, 1, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace engine
