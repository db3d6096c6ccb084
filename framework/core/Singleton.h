#pragma once
// A plain object made on first access and kept for the session. T derives from
// Singleton<T> and has a public constructor without arguments.
#include "framework/core/ISingleton.h"
#include "framework/core/Services.h"

#include <cstdint>
#include <memory>

namespace PkTools {

template <class T> class Singleton : public ISingleton {
public:
    static T& Instance() {
        State& s = Current();
        if (!s._instance) {
            s._instance = std::make_unique<T>();
            static_cast<ISingleton&>(*s._instance).OnInit();
        }
        return *s._instance;
    }

    void OnInit() override {}
    virtual void OnUpdate() {}

private:
    struct State {
        std::unique_ptr<T> _instance;
        std::uint64_t session = 0;
    };

    static State& Current() {
        static State state;
        if (state.session != Services::Session()) {
            state._instance.reset();
            state.session = Services::Session();
        }
        return state;
    }
};

} // namespace PkTools
