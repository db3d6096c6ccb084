#pragma once
// A configuration asset loaded by its class name from the resource folder on first access
// and kept for the session. A missing asset gives null, and the load is tried again at the
// next access. T derives from SingletonConfigAsset<T>, names itself in
// `static constexpr const char* kClassName` and builds itself in a static FromJson.
#include "framework/core/ResMgr.h"
#include "framework/core/Services.h"

#include <cstdint>
#include <memory>

namespace PkTools {

template <class T> class SingletonConfigAsset {
public:
    virtual ~SingletonConfigAsset() = default;

    static T* Instance() {
        State& s = Current();
        if (!s._instance) s._instance = ResMgr::Instance().Load<T>(T::kClassName);
        return s._instance.get();
    }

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
