#pragma once
// A component that is the one T of the application: found in the loaded scene or made on
// first access, carried across scene loads, named after its class. A second T that turns
// up later takes its whole scene object with it. T derives from SingletonComponent<T> and
// names itself in `static constexpr const char* kClassName`.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"

#include <cstdint>
#include <string>

namespace PkTools {

template <class T> class SingletonComponent : public engine::Component {
public:
    // Null when no engine is installed, or when the instance has since been destroyed:
    // once made it is never searched for or made again in the session.
    static T* Instance();

    // True when this component is the session's instance (without making one).
    bool IsInstance() const {
        const State& s = Current();
        return s._init && s._instance.get() == this;
    }

protected:
    virtual void OnInit() {}
    // The creation hook: adopts the first T, removes later duplicates.
    void onCreate() final;

private:
    struct State {
        bool _init = false;
        engine::Ref<T> _instance;
        std::uint64_t session = 0;
    };

    static State& Current() {
        static State state;
        if (state.session != Services::Session()) state = State{{}, {}, Services::Session()};
        return state;
    }
    static void Adopt(T& instance);
};

template <class T> T* SingletonComponent<T>::Instance() {
    State& s = Current();
    if (!s._init) {
        engine::Engine* e = Services::Current().engine;
        if (!e) {
            engine::log::error("{0}: no engine installed, the framework cannot make it", T::kClassName);
            return nullptr;
        }
        // Before anything else, so that the creation hook of a component made below does nothing.
        s._init = true;
        T* found = e->world().template findObjectOfType<T>();
        if (!found) found = &e->world().createObject(T::kClassName).template addComponent<T>();
        s._instance = found;
        Adopt(*found);
    }
    return s._instance.get();
}

template <class T> void SingletonComponent<T>::onCreate() {
    State& s = Current();
    if (!s._init) {
        s._init = true;
        s._instance = static_cast<T*>(this);
        Adopt(*static_cast<T*>(this));
        return;
    }
    T* live = s._instance.get();
    if (live && &live->gameObject() != &gameObject()) {
        // Switched off first so that nothing else on the duplicate runs before it goes.
        gameObject().setActive(false);
        world().destroy(gameObject());
    }
}

template <class T> void SingletonComponent<T>::Adopt(T& instance) {
    engine::GameObject& object = instance.gameObject();
    if (object.transform().parent()) {
        // Only root objects survive a scene load.
        engine::log::info("{0}: moved to the scene root to survive scene loads", T::kClassName);
        object.transform().setParent(nullptr, true);
    }
    object.setDontDestroyOnLoad(true);
    object.setName(T::kClassName);
    static_cast<SingletonComponent<T>&>(instance).OnInit();
}

} // namespace PkTools
