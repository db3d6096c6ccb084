/*
 * Forwards a component's requests to its World and the World's scheduler, which keeps sequences
 * and delayed calls under the component's id. These calls go through object_, which is still null
 * while a derived constructor runs, so they belong in onCreate or later.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // The flag changes before the World is told, so hooks run from there already see the new
    // state.
    enabled_ = enabled;
    object_->world().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
Engine& Component::engine() const {
    return object_->world().engine();
}

// Only the object's active state is checked, so a disabled component on an active object can still
// start one. A refusal returns an empty handle.
SequenceHandle Component::startSequence(Sequence sequence) {
    if (!object_->activeInHierarchy()) {
        log::error("Sequence not started: object \"{0}\" is inactive", object_->name());
        return {};
    }
    return world().scheduler().start(*this, std::move(sequence), engine().time());
}

void Component::stopSequence(SequenceHandle handle) {
    world().scheduler().stop(handle);
}
void Component::stopAllSequences() {
    auto& s = world().scheduler();
    // Keep delayed calls: only the sequences stop.
    s.stopOwnerSequences(id_);
}

void Component::invoke(std::string_view method, float delaySeconds) {
    invokeRepeating(method, delaySeconds, 0);
}

// The due time is absolute: at game time 10 a delay of 2 is filed as 12. A component without type
// information ends in the same error as an unknown name.
void Component::invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    const MethodBinding* m = type_ ? type_->findMethod(method) : nullptr;
    if (!m) {
        log::error("Invoke: no method \"{0}\" on \"{1}\"", method, object_->name());
        return;
    }
    world().scheduler().addInvoke(*this, *m, engine().time().timeAsDouble() + delaySeconds, repeatSeconds);
}

void Component::cancelInvoke() {
    world().scheduler().cancelInvokes(id_);
}
void Component::cancelInvoke(std::string_view method) {
    world().scheduler().cancelInvokes(id_, method);
}
bool Component::isInvoking(std::string_view method) const {
    return world().scheduler().isInvoking(id_, method);
}

} // namespace engine
