/*
 * Opens and closes a panel: both directions play the sound first, then send a trigger to the
 * listed animators through tell, then act on the panel itself. Show activates the panel at once,
 * while Hide leaves the switch-off to a timed sequence so that the "Close" animation can play. A
 * reference that resolves to null is skipped.
 */
#include "game/ui/PanelSwitch.h"

#include "engine/scene/GameObject.h"

namespace game {

void PanelSwitch::reflect(engine::TypeBuilder<PanelSwitch>& t) {
    t.field("target", &PanelSwitch::target)
        .field("animators", &PanelSwitch::animators)
        .field("showTrigger", &PanelSwitch::showTrigger)
        .field("hideTrigger", &PanelSwitch::hideTrigger)
        .field("sfx", &PanelSwitch::sfx)
        .field("closeSeconds", &PanelSwitch::closeSeconds)
        .method("Show", &PanelSwitch::Show)
        .method("Hide", &PanelSwitch::Hide);
}

void PanelSwitch::tell(const std::string& trigger) {
    if (trigger.empty()) return;
    for (const engine::Ref<engine::Animator>& a : animators)
        if (engine::Animator* animator = a.get()) animator->setTrigger(trigger);
}

void PanelSwitch::Show() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    tell(showTrigger);
    if (engine::GameObject* panel = target.get()) panel->setActive(true);
}

void PanelSwitch::Hide() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    tell(hideTrigger);
    engine::GameObject* panel = target.get();
    // A panel that is gone or already inactive gets no closing sequence, though the sound and the
    // trigger have gone out by then.
    if (!panel || !panel->activeSelf()) return;
    if (auto* animator = panel->getComponent<engine::Animator>()) animator->setTrigger("Close");
    startSequence(close(target));
}

engine::Sequence PanelSwitch::close(engine::ObjectRef panel) {
    co_await engine::wait(closeSeconds);
    // Resolved again after the wait, since the panel may have been destroyed in the meantime.
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

} // namespace game
