/*
 * Connects the playback of a controller to the scene. The runtime is built from shared controller
 * data at creation, started by the first animation update and advanced by each one. While it runs
 * it calls back into this class, which forwards state changes to behaviours, clip events to
 * component methods and curve values to objects found by path from this transform. Without a
 * runtime the parameter setters do nothing and the queries return defaults.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ControllerCache.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/IAnimatedVisual.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("unscaledTime", &Animator::unscaledTime);
}

void Animator::onCreate() {
    ensureRuntime();
}

// Switching the object back on starts the controller from its default state.
void Animator::onEnable() {
    // Only a started runtime is replaced, so parameters set before the first update survive the
    // first enable. The behaviour objects are kept, so their own fields carry over into the
    // restart.
    if (runtime_ && runtime_->isStarted()) runtime_ = std::make_unique<animation::AnimatorRuntime>(data_);
}

void Animator::ensureRuntime() {
    // An existing runtime is left alone, so assigning another controller after creation does not
    // change what plays.
    if (runtime_ || controller.empty()) return;
    const auto file = engine().assets().controllerPath(controller.id);
    std::shared_ptr<const animation::AnimatorController> c;
    // Without a registered cache a temporary one loads the file; the shared pointer keeps the
    // controller alive after that cache is gone.
    if (auto* cache = engine().system<ControllerCache>())
        c = cache->get(file);
    else
        c = ControllerCache().get(file);
    // Kept as a member so that onEnable can build a new runtime without loading the file again.
    data_ = std::move(c);
    runtime_ = std::make_unique<animation::AnimatorRuntime>(data_);
}

void Animator::setTrigger(std::string_view name) {
    if (runtime_) runtime_->setTrigger(name);
}
void Animator::resetTrigger(std::string_view name) {
    if (runtime_) runtime_->resetTrigger(name);
}
void Animator::setBool(std::string_view name, bool value) {
    if (runtime_) runtime_->setBool(name, value);
}
bool Animator::getBool(std::string_view name) const {
    return runtime_ && runtime_->getBool(name);
}

animation::AnimatorStateInfo Animator::currentState(std::size_t layer) const {
    return runtime_ ? runtime_->currentState(layer) : animation::AnimatorStateInfo{};
}

void Animator::onAnimationUpdate() {
    if (!runtime_) return;
    const Time& t = engine().time();
    // Entering the default state calls back into this object; the same call then goes on to
    // advance by this frame's delta.
    if (!runtime_->isStarted()) runtime_->start(*this);
    runtime_->update(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime(), *this);
}

StateBehaviour* Animator::behaviour(std::size_t layer, std::string_view state, const std::string& name) {
    // The key includes layer and state, so one behaviour name used in two states gets two separate
    // objects, such as "0/Idle/Blink" and "0/Run/Blink".
    const std::string key = std::to_string(layer) + "/" + std::string(state) + "/" + name;
    auto it = behaviours_.find(key);
    if (it == behaviours_.end()) {
        auto b = engine().types().createStateBehaviour(name);
        if (!b) log::error("Animator on \"{0}\": no state behaviour \"{1}\"", gameObject().name(), name);
        // A failed creation is stored as a null entry, so the error is logged once per key and
        // later state changes skip the behaviour quietly.
        it = behaviours_.emplace(key, std::move(b)).first;
    }
    return it->second.get();
}

void Animator::onStateEnter(const animation::AnimatorStateInfo& state) {
    for (const std::string& name : state.behaviours)
        if (StateBehaviour* b = behaviour(state.layer, state.name, name)) b->onStateEnter(*this, state);
}

void Animator::onStateExit(const animation::AnimatorStateInfo& state) {
    for (const std::string& name : state.behaviours)
        if (StateBehaviour* b = behaviour(state.layer, state.name, name)) b->onStateExit(*this, state);
}

void Animator::onEvent(const animation::MethodCall& call) {
    Transform* target = transform().find(call.targetPath);
    if (!target) {
        log::error("Animation event {0}: no object \"{1}\" under \"{2}\"", call.method, call.targetPath,
                   gameObject().name());
        return;
    }
    // The first component that has the method takes the call, in component order; others with the
    // same method name are not called.
    for (const auto& c : target->gameObject().components()) {
        const TypeInfo* type = c->typeInfo();
        if (const MethodBinding* m = type ? type->findMethod(call.method) : nullptr) {
            m->call(*c, call.argument.value_or(0));
            // Leaving at once also means the component list is not walked any further after the
            // called method has run.
            return;
        }
    }
    log::error("Animation event: no component of \"{0}\" has a method \"{1}\"", target->gameObject().name(),
               call.method);
}

void Animator::onProperty(const animation::PropertyBinding& binding, const animation::PropertyValue& value) {
    using P = animation::AnimatedProperty;
    Transform* target = transform().find(binding.path);
    // A path that finds nothing is skipped without a log line, since curve values arrive on every
    // update and the line would repeat each frame.
    if (!target) return;
    GameObject& object = target->gameObject();
    if (binding.property == P::Active) {
        if (const bool* on = std::get_if<bool>(&value)) object.setActive(*on);
        return;
    }
    if (binding.property == P::Sprite) {
        const std::string* id = std::get_if<std::string>(&value);
        // Every visual on the object receives the sprite, not just the first.
        for (const auto& c : object.components())
            if (auto* v = dynamic_cast<IAnimatedVisual*>(c.get()); v && id) v->setAnimatedSprite(*id);
        return;
    }
    const float* f = std::get_if<float>(&value);
    if (!f) return;
    if (binding.property == P::LocalRotationZ) {
        Vec3 e = target->localEulerAngles();
        e.z = *f;
        target->setLocalEulerAngles(e);
        return;
    }
    // Position and scale are read whole and one axis is replaced, so separate x, y and z curves
    // add up instead of resetting each other.
    Vec3 p = target->localPosition();
    Vec3 s = target->localScale();
    switch (binding.property) {
    case P::LocalPositionX:
        p.x = *f;
        break;
    case P::LocalPositionY:
        p.y = *f;
        break;
    case P::LocalPositionZ:
        p.z = *f;
        break;
    case P::LocalScaleX:
        s.x = *f;
        break;
    case P::LocalScaleY:
        s.y = *f;
        break;
    case P::LocalScaleZ:
        s.z = *f;
        break;
    // The four colour channels end up here. Each visual's current colour is read first, so an
    // alpha curve leaves its red, green and blue as they are.
    default: {
        for (const auto& c : object.components()) {
            auto* v = dynamic_cast<IAnimatedVisual*>(c.get());
            if (!v) continue;
            Color col = v->animatedColor();
            if (binding.property == P::ColorR) col.r = *f;
            if (binding.property == P::ColorG) col.g = *f;
            if (binding.property == P::ColorB) col.b = *f;
            if (binding.property == P::ColorA) col.a = *f;
            v->setAnimatedColor(col);
        }
        return;
    }
    }
    target->setLocalPosition(p);
    target->setLocalScale(s);
}

} // namespace engine
