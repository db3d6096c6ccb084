/*
 * Dispatches pointer downs, ups and clicks to interface objects. For each transition the tree
 * finds the topmost hit, receiverFor climbs from it to an object that handles pointers, and press
 * or release calls the hooks through send. pressed_ links a down to its later up, one entry per
 * pointer id, and holds references that turn null when the object is destroyed. Hooks can change
 * the scene at any point, so the tree is rebuilt between transitions and components are looked up
 * again before each call.
 */
#include "engine/ui/UiPointerSystem.h"

#include "engine/core/Engine.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void UiPointerSystem::beforeUpdate(Engine& engine) {
    const auto& transitions = engine.input().pointerTransitions();
    if (transitions.empty()) return;
    tree_.rebuild(engine.world());
    tree_.layout();
    // Copied: a hook may feed the input (keyboard steering) while we walk the list.
    const auto events = transitions;
    for (const auto& t : events) {
        const UiNode* hit = tree_.hit(t.position);
        GameObject* receiver = receiverFor(hit ? hit->object : nullptr);
        if (t.down) {
            // The earlier press ends with no receiver under it, so its object gets an up but no
            // click.
            if (pressed(kTouchPointer)) release(kTouchPointer, t.position, nullptr); // an up we never saw
            if (receiver) press(kTouchPointer, *receiver, t.position);
        } else {
            release(kTouchPointer, t.position, receiver);
        }
        // Hooks may have created, moved or destroyed controls.
        if (&t != &events.back()) {
            tree_.rebuild(engine.world());
            tree_.layout();
        }
    }
}

GameObject* UiPointerSystem::receiverAt(Engine& engine, Vec2 screen) {
    tree_.rebuild(engine.world());
    tree_.layout();
    const UiNode* hit = tree_.hit(screen);
    return receiverFor(hit ? hit->object : nullptr);
}

// Judges by component type, not by enabled state: an object whose only handler is disabled still
// takes the press, and send then skips that handler. A component without type information counts
// as a handler.
bool UiPointerSystem::handlesPointer(const GameObject& object) const {
    for (const auto& c : object.components()) {
        const Component* p = c.get();
        if (dynamic_cast<const RectTransform*>(p) || dynamic_cast<const Image*>(p) ||
            dynamic_cast<const Text*>(p) || dynamic_cast<const Canvas*>(p))
            continue;
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): an object holds no null component
        if (p->typeInfo() &&
            std::find(passive_.begin(), passive_.end(), p->typeInfo()->name) != passive_.end())
            continue;
        return true;
    }
    return false;
}

GameObject* UiPointerSystem::receiverFor(GameObject* hit) const {
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        // Tested before the root check, so the root canvas object can itself be the receiver. A
        // plain text under a button object resolves to the button object.
        if (handlesPointer(*o)) return o;
        if (auto* c = o->getComponent<Canvas>(); c && c->isRoot()) break; // events stay inside the canvas
    }
    return nullptr;
}

GameObject* UiPointerSystem::pressed(int pointer) const {
    for (const auto& [id, ref] : pressed_)
        if (id == pointer) return ref.get();
    return nullptr;
}

void UiPointerSystem::press(int pointer, GameObject& receiver, Vec2 screen) {
    // Keeps one entry per pointer. A press that replaces another sends no up to the earlier
    // object.
    std::erase_if(pressed_, [pointer](const auto& p) { return p.first == pointer; });
    // Recorded before the hooks run, so a hook that asks for pressed() or releases the pointer
    // finds this press.
    pressed_.emplace_back(pointer, ObjectRef(&receiver));
    send(receiver, true, screen, pointer);
}

void UiPointerSystem::release(int pointer, Vec2 screen, GameObject* over) {
    const auto it = std::find_if(pressed_.begin(), pressed_.end(),
                                 [pointer](const auto& p) { return p.first == pointer; });
    if (it == pressed_.end()) return;
    GameObject* object = it->second.get();
    // Erased before any hook runs, so a nested release of the same pointer finds nothing and
    // cannot send a second up.
    pressed_.erase(it);
    if (!object) return; // destroyed while pressed
    send(*object, false, screen, pointer);
    // The up is delivered wherever the pointer ends; the click needs the same object, still alive
    // after its up hooks.
    if (object != over || object->isDestroyed()) return;
    // Gathered as references first, because one click may destroy the buttons that follow.
    std::vector<Ref<Button>> buttons;
    for (const auto& c : object->components())
        if (auto* b = dynamic_cast<Button*>(c.get())) buttons.emplace_back(b);
    for (const auto& b : buttons)
        if (Button* button = b.get()) button->click();
}

void UiPointerSystem::send(GameObject& object, bool down, Vec2 screen, int pointer) {
    // Hooks may add or destroy components: address them by id.
    std::vector<ComponentId> ids;
    for (const auto& c : object.components())
        ids.push_back(c->id());
    // Fetched up front so that the loop no longer touches the object, which a hook may destroy.
    // Components added by a hook miss this event.
    World& world = object.world();
    const PointerEvent e{screen.x, screen.y, pointer};
    for (ComponentId id : ids) {
        Component* c = world.component(id);
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (down)
            c->onPointerDown(e);
        else
            c->onPointerUp(e);
    }
}

} // namespace engine
