/*
 * Tracks whether the button is pressed, runs its handlers on a click and picks the tint from the
 * two state flags.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::reflect(TypeBuilder<Button>& b) {
    b.field("onClick", &Button::onClick_)
        .field("interactable", &Button::interactable_)
        .field("normalColor", &Button::normalColor_)
        .field("pressedColor", &Button::pressedColor_)
        .field("disabledColor", &Button::disabledColor_);
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, so the button does not come back already pressed when it is made
    // interactable again.
    if (!on) pressed_ = false;
}

void Button::onPointerDown(const PointerEvent&) {
    if (interactable_) pressed_ = true;
}

void Button::click() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    // Runs before the copy below, so a code handler that these calls add or remove already counts
    // for this click.
    onClick_.invoke();
    // A handler may add or remove handlers: run the ones present at the click.
    const auto handlers = listeners_;
    for (const auto& h : handlers)
        if (h) h();
}

Color Button::tint() const {
    if (!interactable_) return disabledColor_;
    return pressed_ ? pressedColor_ : normalColor_;
}

} // namespace engine
