/*
 * Runs the life of objects and components: creation, activation, start, per-frame hooks and
 * deferred destruction. Both live in slot tables addressed by index plus generation, so an id held
 * after its target is freed resolves to null. An attached component passes through
 * createComponentIfReady and enableComponent, waits in needStart_ until runStarts, then sits in
 * the phase lists that its hook bits name. Destroying marks things and queues them; flushDestroyed
 * runs their last hooks and then frees them. Hooks may call back into the world, so queues are
 * swapped out before they are worked through, and phase lists keep their indices during a run.
 */
#include "engine/scene/World.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cassert>
#include <typeindex>

namespace engine {

World::World(Engine& engine) : engine_(engine) {
    objects_.emplace_back(); // slot 0 is never used: index 0 + generation 0 is "empty"
    components_.emplace_back();
}

World::~World() {
    destroyAll();
}

GameObject& World::createObject(std::string name) {
    std::uint32_t index;
    if (!freeObjects_.empty()) {
        index = freeObjects_.back();
        freeObjects_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(objects_.size());
        objects_.emplace_back();
    }
    ObjectSlot& slot = objects_[index];
    slot.object =
        std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, nextSerial_++, std::move(name));
    index_.add(*slot.object);
    return *slot.object;
}

GameObject* World::object(ObjectId id) const {
    if (id.empty() || id.index >= objects_.size()) return nullptr;
    const ObjectSlot& slot = objects_[id.index];
    // The generation check rejects stale ids: slot 5 freed at generation 1 moves to 2, so {5, 1}
    // gives null even once the slot is reused. An object marked destroyed is still returned until
    // it is freed.
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

Component* World::component(ComponentId id) const {
    if (id.empty() || id.index >= components_.size()) return nullptr;
    const ComponentSlot& slot = components_[id.index];
    return slot.generation == id.generation ? slot.component : nullptr;
}

std::uint32_t World::allocateComponentSlot() {
    if (!freeComponents_.empty()) {
        const std::uint32_t i = freeComponents_.back();
        freeComponents_.pop_back();
        return i;
    }
    components_.emplace_back();
    return static_cast<std::uint32_t>(components_.size() - 1);
}

Component& World::attachComponent(GameObject& object, std::unique_ptr<Component> component,
                                  std::uint32_t hooks) {
    Component& c = *component;
    const std::uint32_t index = allocateComponentSlot();
    components_[index].component = &c;
    // The links are filled in before createComponentIfReady, which reads object_ and may run
    // onCreate and onEnable right here.
    c.object_ = &object;
    c.id_ = ComponentId{index, components_[index].generation};
    c.serial_ = nextSerial_++;
    c.hooks_ = hooks;
    if (!c.type_) c.type_ = engine_.types().find(std::type_index(typeid(c)));
    object.components_.push_back(std::move(component));
    // While a template is being built the hooks wait; runCreated can make up for them afterwards.
    if (!building_) createComponentIfReady(c);
    return c;
}

Component* World::addComponentOfType(GameObject& object, const TypeInfo& type) {
    if (!type.create) return nullptr;
    auto c = type.create();
    c->type_ = &type;
    return &attachComponent(object, std::move(c), type.hooks);
}

void World::createComponentIfReady(Component& c) {
    if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
    if (!c.created_) {
        // Set before the hook so that a nested call can't run onCreate twice. The conditions are
        // tested again below because onCreate may disable or destroy the component or deactivate
        // its object.
        c.created_ = true;
        c.onCreate();
    }
    if (c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy()) enableComponent(c);
}

void World::runCreated(GameObject& object) {
    // Copy: hooks may add components or children.
    std::vector<Component*> list;
    for (auto& c : object.components_)
        list.push_back(c.get());
    for (Component* c : list)
        createComponentIfReady(*c);
    std::vector<Transform*> children = object.transform().children();
    for (Transform* t : children)
        runCreated(t->gameObject());
}

void World::enableComponent(Component& c) {
    // enabledCalled_ pairs the hooks: onEnable and onDisable alternate, however often the flags
    // are set.
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.onEnable();
    if (!c.started_)
        needStart_.push_back(&c);
    else
        addToPhases(c);
}

void World::disableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    // needStart_ is left alone: runStarts skips entries that are switched off, and enabling again
    // queues the component anew.
    removeFromPhases(c);
    c.onDisable();
}

void World::onEnabledChanged(Component& c) {
    if (!c.created_) {
        if (c.enabled_ && !building_) createComponentIfReady(c);
        return;
    }
    if (c.enabled_ && c.object_->activeInHierarchy())
        enableComponent(c);
    else
        disableComponent(c);
}

void World::onActiveChanged(GameObject& object, bool nowActive) {
    if (building_) return;
    if (nowActive)
        activateTree(object);
    else
        deactivateTree(object);
}

void World::activateTree(GameObject& object) {
    // A child switched off by itself stays off when its parent comes on, and so does everything
    // below it.
    if (!object.activeSelf()) return;
    std::vector<Component*> list;
    for (auto& c : object.components_)
        list.push_back(c.get());
    for (Component* c : list)
        createComponentIfReady(*c);
    std::vector<Transform*> children = object.transform().children();
    for (Transform* t : children)
        activateTree(t->gameObject());
}

void World::deactivateTree(GameObject& object) {
    scheduler_.stopObject(object.id());
    for (auto& c : object.components_)
        disableComponent(*c);
    for (Transform* t : object.transform().children())
        if (t->gameObject().activeSelf()) deactivateTree(t->gameObject());
}

void World::addToPhases(Component& c) {
    // Inserting would shift the list being run, so additions made by a hook wait until runPhase
    // has finished its loop.
    if (inPhase_) {
        pendingPhaseAdd_.push_back(&c);
        return;
    }
    const int order = c.type_ ? c.type_->executionOrder : 0;
    auto insert = [&](PhaseList& list) {
        // Sorted by execution order, then by serial: with entries (-10, 3), (0, 5) and (0, 9), a
        // component (0, 7) lands between the last two.
        auto pos =
            std::upper_bound(list.begin(), list.end(), &c, [order](const Component* x, const Component* y) {
                if (!y) return false;
                const int oy = y->type_ ? y->type_->executionOrder : 0;
                return order != oy ? order < oy : x->serial_ < y->serial_;
            });
        list.insert(pos, &c);
    };
    if (c.hooks_ & kHookUpdate) insert(update_);
    if (c.hooks_ & kHookLateUpdate) insert(late_);
    if (c.hooks_ & kHookFixedUpdate) insert(fixed_);
    if (c.hooks_ & kHookAnimation) insert(animation_);
}

void World::removeFromPhases(Component& c) {
    pendingPhaseAdd_.erase(std::remove(pendingPhaseAdd_.begin(), pendingPhaseAdd_.end(), &c),
                           pendingPhaseAdd_.end());
    auto clear = [&](PhaseList& list) {
        // Entries become null instead of being erased, so the indices in runPhase stay right when
        // a hook disables a component. The next runPhase over the list closes the holes.
        for (auto& p : list)
            if (p == &c) p = nullptr;
    };
    clear(update_);
    clear(late_);
    clear(fixed_);
    clear(animation_);
}

void World::runPhase(PhaseList& list, void (Component::*hook)()) {
    inPhase_ = true;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c) (c->*hook)();
    }
    inPhase_ = false;
    bool hasHoles = false;
    for (const Component* c : list)
        hasHoles |= c == nullptr;
    if (hasHoles) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (!pendingPhaseAdd_.empty()) {
        std::vector<Component*> add;
        add.swap(pendingPhaseAdd_);
        for (Component* c : add)
            if (c->enabledCalled_) addToPhases(*c);
    }
}

void World::runStarts() {
    // Repeats because onStart may create or enable components, whose own onStart then runs in this
    // same call. Sorting covers one batch, so a newcomer with a low execution order still starts
    // after the current batch.
    while (!needStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(needStart_);
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            const int oa = a->type_ ? a->type_->executionOrder : 0;
            const int ob = b->type_ ? b->type_->executionOrder : 0;
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        });
        // A component switched off and on again before its start can be listed twice; started_
        // makes the second entry do nothing.
        for (Component* c : batch) {
            // A component destroyed or switched off before its start waits (or never starts).
            if (c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            c->onStart();
            if (c->enabledCalled_) addToPhases(*c);
        }
    }
}

void World::runFixedUpdate() {
    runPhase(fixed_, &Component::onFixedUpdate);
}
void World::runUpdate() {
    runPhase(update_, &Component::onUpdate);
}
void World::runSequences() {
    scheduler_.tick(*this, engine_.time());
}
void World::runAnimation() {
    runPhase(animation_, &Component::onAnimationUpdate);
}
void World::runLateUpdate() {
    runPhase(late_, &Component::onLateUpdate);
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // Stored by id, not by pointer, so a target freed before the delay ends resolves to null
        // and is ignored.
        pendingDestroy_.push_back({object.id(), {}, engine_.time().timeAsDouble() + delay});
        return;
    }
    markDestroyed(object);
}

void World::destroy(Component& component, float delay) {
    if (delay > 0) {
        pendingDestroy_.push_back({{}, component.id(), engine_.time().timeAsDouble() + delay});
        return;
    }
    if (component.destroyed_) return;
    component.destroyed_ = true;
    componentBatch_.push_back(&component);
}

void World::markDestroyed(GameObject& object) {
    // Stops an object from entering the batch, and so being freed, twice. A parent goes in ahead
    // of the children marked with it, so its onDestroy runs first.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    destroyBatch_.push_back(&object);
    for (Transform* t : object.transform().children())
        markDestroyed(t->gameObject());
}

void World::destroyImmediate(GameObject& object) {
    // The flush is not limited to this object: everything else already queued or due goes now as
    // well.
    markDestroyed(object);
    flushDestroyed();
}

bool World::applyDueDestruction() {
    const double now = engine_.time().timeAsDouble();
    bool any = false;
    for (auto it = pendingDestroy_.begin(); it != pendingDestroy_.end();) {
        // The small allowance absorbs rounding in the sum of time and delay: something due at 2.0
        // already goes at 1.9999999995.
        if (it->dueAt > now + 1e-9) {
            ++it;
            continue;
        }
        // An entry fills one of its two ids, and the empty one looks up to null. Marking doesn't
        // touch pendingDestroy_, so the iterator stays valid.
        if (GameObject* o = object(it->object)) markDestroyed(*o);
        if (Component* c = component(it->component)) destroy(*c);
        it = pendingDestroy_.erase(it);
        any = true;
    }
    return any;
}

void World::flushDestroyed() {
    applyDueDestruction();
    // Loops because the last hooks may destroy further objects or components, which land in the
    // emptied member vectors.
    while (!destroyBatch_.empty() || !componentBatch_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentBatch_);
        for (Component* c : comps) {
            GameObject& owner = *c->object_;
            if (owner.destroyed_) continue; // goes with its object
            freeComponent(owner, *c);
        }
        std::vector<GameObject*> batch;
        batch.swap(destroyBatch_);
        // Hooks run for the whole batch before any object in it is freed, so an onDestroy can
        // still reach the others dying with it.
        for (GameObject* o : batch) {
            scheduler_.stopObject(o->id());
            for (auto& c : o->components_) {
                c->destroyed_ = true;
                if (c->enabledCalled_) disableComponent(*c);
                if (c->created_) c->onDestroy();
            }
        }
        for (GameObject* o : batch)
            freeObject(*o);
    }
}

void World::freeComponent(GameObject& owner, Component& c) {
    scheduler_.stopOwner(c.id_);
    if (c.enabledCalled_) disableComponent(c);
    removeFromPhases(c);
    if (c.created_) c.onDestroy();
    needStart_.erase(std::remove(needStart_.begin(), needStart_.end(), &c), needStart_.end());
    ComponentSlot& slot = components_[c.id_.index];
    slot.component = nullptr;
    // Generation 0 is kept for empty ids, so a wrap from 4294967295 goes on to 1.
    if (++slot.generation == 0) slot.generation = 1;
    freeComponents_.push_back(c.id_.index);
    auto& list = owner.components_;
    // This erase deletes the component, so it comes last; c must not be used afterwards.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }),
               list.end());
}

void World::freeObject(GameObject& object) {
    const ObjectId id = object.id();
    for (auto& c : object.components_) {
        removeFromPhases(*c);
        needStart_.erase(std::remove(needStart_.begin(), needStart_.end(), c.get()), needStart_.end());
        ComponentSlot& slot = components_[c->id_.index];
        slot.component = nullptr;
        if (++slot.generation == 0) slot.generation = 1;
        freeComponents_.push_back(c->id_.index);
    }
    index_.remove(object);
    object.transform().detachAll();
    // Listeners run while object(id) still finds the object, though it has already left the index
    // and its parent. Its component ids no longer resolve by then.
    for (auto& listener : freedListeners_)
        listener(id);
    ObjectSlot& slot = objects_[id.index];
    if (++slot.generation == 0) slot.generation = 1;
    freeObjects_.push_back(id.index);
    slot.object.reset();
}

GameObject* World::findWithTag(std::string_view tag) const {
    const auto* list = index_.activeWithTag(tag);
    return list && !list->empty() ? list->front() : nullptr;
}

void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    if (const auto* list = index_.activeWithTag(tag)) out.assign(list->begin(), list->end());
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    findAllWithTag(tag, out);
    return out;
}

GameObject* World::find(std::string_view name) const {
    const auto* list = index_.activeWithName(name);
    return list && !list->empty() ? list->front() : nullptr;
}

void World::refreshActive(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children; the
    // recursion below keeps that order. Hooks are left to the caller.
    const bool now = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        index_.setActive(object, now);
    }
    for (Transform* child : object.transform().children())
        refreshActive(child->gameObject());
}

void World::onTagChanged(GameObject& object, const std::string& oldTag) {
    index_.retag(object, oldTag);
}
void World::onNameChanged(GameObject& object, const std::string& oldName) {
    index_.rename(object, oldName);
}

// Ids first: a hook may destroy or create components while the others are told.
void World::broadcast(const std::function<void(Component&)>& hook) {
    std::vector<ComponentId> ids;
    // Disabled components on active objects are told too; those whose onCreate has not run are
    // not.
    for (GameObject* o : index_.all())
        if (o->activeInHierarchy())
            for (auto& c : o->components_)
                if (c->created_) ids.push_back(c->id_);
    for (ComponentId id : ids)
        if (Component* c = component(id)) hook(*c);
}

void World::broadcastPause(bool paused) {
    broadcast([paused](Component& c) { c.onApplicationPause(paused); });
}

void World::broadcastQuit() {
    broadcast([](Component& c) { c.onApplicationQuit(); });
}

void World::clearForSceneLoad() {
    std::vector<GameObject*> roots;
    // The keep flag is read on roots alone: children share the fate of their root, whatever their
    // own flag says.
    for (GameObject* o : index_.all())
        if (!o->transform().parent() && !o->dontDestroyOnLoad()) roots.push_back(o);
    for (GameObject* o : roots)
        markDestroyed(*o);
    flushDestroyed();
}

void World::destroyAll() {
    std::vector<GameObject*> all = index_.all();
    for (GameObject* o : all)
        if (!o->transform().parent()) markDestroyed(*o);
    flushDestroyed();
    pendingDestroy_.clear();
}

} // namespace engine
