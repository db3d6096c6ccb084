#pragma once
// A weak reference to a component that also reads as empty once the framework session
// it was taken in has ended. SDK callbacks can arrive after a test's or an engine's world
// is gone, so they hold this instead of a pointer.
#include "engine/scene/Ref.h"
#include "framework/core/Services.h"

#include <cstdint>

namespace PkTools {

template <class T> class SessionRef {
public:
    SessionRef() = default;
    explicit SessionRef(T* component) : ref_(component), session_(Services::Session()) {}

    T* get() const { return session_ == Services::Session() ? ref_.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<T> ref_;
    std::uint64_t session_ = 0;
};

} // namespace PkTools
