#pragma once
// The loaded scene: owns every object and component, answers lookups, runs the
// per-phase hooks and applies destruction at the end of the frame.
#include "engine/core/Handle.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/sequence/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;
class TypeInfo;

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }
    Scheduler& scheduler() { return scheduler_; }

    // Creates an empty active object at the origin (no parent).
    GameObject& createObject(std::string name);
    // Destroys the object (with its children) at the end of this frame, or after
    // `delay` seconds of game time. Within the frame lookups still find it.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // Destroys at once, running onDestroy now (for tests and tear-down).
    void destroyImmediate(GameObject& object);

    GameObject* object(ObjectId id) const;
    Component* component(ComponentId id) const;

    // Lookups, oldest object first. Only active objects are found by tag and name.
    GameObject* findWithTag(std::string_view tag) const;
    // Fills `out` (cleared first); keep the vector across frames to avoid allocation.
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    template <class T> T* findObjectOfType() const;
    template <class T> void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        findObjectsOfType(out, includeInactive);
        return out;
    }
    // Every live object, oldest first (includes inactive ones).
    const std::vector<GameObject*>& allObjects() const { return index_.all(); }
    std::size_t objectCount() const { return index_.all().size(); }

    // Frame phases, called by the Engine in its fixed order.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runSequences();
    void runAnimation();
    void runLateUpdate();
    // Applies due destruction; repeats until nothing new is marked.
    void flushDestroyed();

    // Lifecycle broadcasts.
    void broadcastPause(bool paused);
    void broadcastQuit();
    // Destroys every object not marked to survive scene loads, at once.
    void clearForSceneLoad();
    // Destroys everything at once (engine shut-down), running onDestroy hooks.
    void destroyAll();

    // Internal: called by GameObject/Component.
    Component& attachComponent(GameObject& object, std::unique_ptr<Component> component, std::uint32_t hooks);
    // Adds a component made by a registered type's factory (assets).
    Component* addComponentOfType(GameObject& object, const TypeInfo& type);
    void runCreated(GameObject& object);
    void onActiveChanged(GameObject& object, bool nowActive);
    void onEnabledChanged(Component& component);
    // Recomputes the cached active-in-hierarchy flags of the object and its children.
    void refreshActive(GameObject& object);
    void onTagChanged(GameObject& object, const std::string& oldTag);
    void onNameChanged(GameObject& object, const std::string& oldName);
    // Moves on whenever any transform of the world changes: world positions worked out at one
    // count stay good until the next (see Transform).
    std::uint64_t transformCount() const { return transformCount_; }
    void transformChanged() { ++transformCount_; }
    // Suspends hook calls while a template is being built (fields not yet set).
    void setBuilding(bool building) { building_ = building; }
    // Services that keep per-object state (event bus, physics) learn of freed objects here.
    void addFreedListener(std::function<void(ObjectId)> listener) {
        freedListeners_.push_back(std::move(listener));
    }

private:
    std::uint64_t transformCount_ = 1;
    struct ObjectSlot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        std::uint32_t generation = 1;
    };
    struct Pending {
        ObjectId object;
        ComponentId component;
        double dueAt;
    };
    using PhaseList = std::vector<Component*>;

    void broadcast(const std::function<void(Component&)>& hook);
    void activateTree(GameObject& object);
    void deactivateTree(GameObject& object);
    void createComponentIfReady(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void addToPhases(Component& c);
    void removeFromPhases(Component& c);
    void runPhase(PhaseList& list, void (Component::*hook)());
    void markDestroyed(GameObject& object);
    bool applyDueDestruction();
    void freeObject(GameObject& object);
    void freeComponent(GameObject& owner, Component& c);
    std::uint32_t allocateComponentSlot();

    Engine& engine_;
    Scheduler scheduler_;
    ObjectIndex index_;
    std::vector<ObjectSlot> objects_;
    std::vector<std::uint32_t> freeObjects_;
    std::vector<ComponentSlot> components_;
    std::vector<std::uint32_t> freeComponents_;
    std::uint64_t nextSerial_ = 1;
    PhaseList update_, late_, fixed_, animation_;
    std::vector<Component*> needStart_;
    std::vector<Pending> pendingDestroy_;
    std::vector<GameObject*> destroyBatch_;
    bool building_ = false;
    bool inPhase_ = false;
    std::vector<Component*> pendingPhaseAdd_;
    std::vector<Component*> componentBatch_;
    std::vector<std::function<void(ObjectId)>> freedListeners_;
};

template <class T> T* World::findObjectOfType() const {
    for (GameObject* o : index_.all()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        if (T* c = o->getComponent<T>()) return c;
    }
    return nullptr;
}

template <class T> void World::findObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (GameObject* o : index_.all()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
}

} // namespace engine

#include "engine/scene/GameObject.inl"
